#include "windows/TextBoxSlot.h"

#include "windows/PageTextBox.h"

void TextBoxSlot::WhenMade(std::function<void(PageTextBox&)> step)
{
    if (box_ != nullptr) {
        step(*box_);
        return;
    }
    whenMade_.push_back(std::move(step));
}

bool TextBoxSlot::Is(const QObject* object) const
{
    return box_ != nullptr && object == static_cast<const QObject*>(box_);
}

void TextBoxSlot::Make() const
{
    box_ = make_();
    // In the order they were asked for, as they would have run on a box
    // made with the window (event filters installed later run first).
    const std::vector<std::function<void(PageTextBox&)>> steps = std::move(whenMade_);
    whenMade_.clear();
    for (const auto& step : steps) step(*box_);
}
