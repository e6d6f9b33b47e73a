#pragma once

#include <functional>
#include <vector>

class PageTextBox;
class QObject;

// A page window's text box, made the first time anyone reaches for it. The
// closed book's cover shows no page: without a text box to lay out, the
// only font the cover loads before it is drawn is its own.
class TextBoxSlot {
public:
    explicit TextBoxSlot(std::function<PageTextBox*()> make) : make_(std::move(make)) {}
    TextBoxSlot(const TextBoxSlot&) = delete;
    TextBoxSlot& operator=(const TextBoxSlot&) = delete;

    PageTextBox* get() const
    {
        if (box_ == nullptr) Make();
        return box_;
    }
    PageTextBox* operator->() const { return get(); }
    operator PageTextBox*() const { return get(); }

    bool IsMade() const { return box_ != nullptr; }
    // Runs step on the box as soon as it is made; at once if it is.
    void WhenMade(std::function<void(PageTextBox&)> step);

    // Whether object is the box, without making it: a box not made yet is
    // no object anyone holds.
    bool Is(const QObject* object) const;
    template <class T>
    friend bool operator==(T* object, const TextBoxSlot& slot)
    {
        return slot.Is(object);
    }

private:
    void Make() const;

    std::function<PageTextBox*()> make_;
    mutable PageTextBox* box_ = nullptr;
    mutable std::vector<std::function<void(PageTextBox&)>> whenMade_;
};
