#pragma once

#include <cstdint>

class PageStore;
class PageView;
class MessageBox;
struct ChangeFlags;

namespace TurnCode {
inline constexpr uint8_t Next = 1;
inline constexpr uint8_t Previous = 2;
inline constexpr uint8_t First = 3;
inline constexpr uint8_t Last = 4;
}

// Moves the opening through the book and pushes the two shown pages into
// the page views. A view's refusal (RunError 380) passes to the caller.
class PageDisplay {
public:
    PageDisplay(PageStore& store, ChangeFlags& flags, MessageBox& messages);

    // Until views are attached ShowPages has nowhere to write and does nothing.
    void AttachViews(PageView& left, PageView& right);
    bool HasViews() const { return left_ != nullptr; }

    void ShowPages();
    void TurnPage(uint8_t code);

private:
    bool AskForNextPage();

    PageStore& store_;
    ChangeFlags& flags_;
    MessageBox& messages_;
    PageView* left_ = nullptr;
    PageView* right_ = nullptr;
};
