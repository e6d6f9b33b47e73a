#pragma once

#include <cstdint>

class PageHistory;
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
    // Where a turn past the end records the page it adds; none until given.
    void KeepHistory(PageHistory* history) { history_ = history; }

    void ShowPages();
    void TurnPage(uint8_t code);
    // Two turns, the first ended (question and display included) before the
    // second. The first page it made past the end, if any, takes the
    // keyboard: the left one when it made two.
    void TurnLeaf(uint8_t code);
    // The shown page at position takes the keyboard; a page not shown does not.
    void GiveKeyboard(int position);

private:
    bool AskForNextPage();

    PageStore& store_;
    ChangeFlags& flags_;
    MessageBox& messages_;
    PageView* left_ = nullptr;
    PageView* right_ = nullptr;
    PageHistory* history_ = nullptr;
};
