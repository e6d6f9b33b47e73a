/*
 * Shows the opening as two pages, CurrentPage on the left and the next one on the right, pushing
 * their text, captions and styles into the attached views. TurnPage moves CurrentPage and always
 * redraws; turning past the last page asks to add one, grows PageCount, sets the edited flag and
 * records the new page in the history when one is kept. TurnLeaf is two such turns.
 */
#include "core/PageDisplay.h"

#include "core/ChangeFlags.h"
#include "core/PageHistory.h"
#include "core/PageNames.h"
#include "core/PageStore.h"
#include "platform/MessageBox.h"
#include "platform/PageView.h"

namespace {

// Text and page foreground take the font's colour; text, menu and page background take the page
// colour.
void ShowStyle(PageView& view, const FontSpec& font, int32_t color)
{
    view.SetFontBold(font.Bold);
    view.SetFontItalic(font.Italic);
    view.SetFontName(font.Name);
    view.SetFontSize(font.Size);
    view.SetFontStrikethru(font.Strikethru);
    view.SetFontUnderline(font.Underline);
    view.SetTextForeColor(font.Color);
    view.SetTextBackColor(color);
    view.SetMenuBackColor(color);
    view.SetPageBackColor(color);
    view.SetPageForeColor(font.Color);
}

}  // namespace

PageDisplay::PageDisplay(PageStore& store, ChangeFlags& flags, MessageBox& messages)
    : store_(store), flags_(flags), messages_(messages)
{
}

void PageDisplay::AttachViews(PageView& left, PageView& right)
{
    left_ = &left;
    right_ = &right;
}

void PageDisplay::ShowPages()
{
    if (!HasViews()) {
        return;
    }
    const int current = store_.CurrentPage;
    const PageStore& store = store_;
    left_->SetText(store.PageText(current));
    right_->SetText(store.PageText(current + 1));
    left_->SetPageCaption(PageNames::Caption(current, store_.PageCount));
    right_->SetPageCaption(PageNames::Caption(current + 1, store_.PageCount));
    ShowStyle(*left_, store_.PageFont(current), store_.PageColor(current));
    ShowStyle(*right_, store_.PageFont(current + 1), store_.PageColor(current + 1));
}

bool PageDisplay::AskForNextPage()
{
    return messages_.Show(u"次のﾍﾟｰｼﾞを作成しますか？", MessageBox::YesNo + MessageBox::Question)
           == MessageBox::Yes;
}

void PageDisplay::GiveKeyboard(int position)
{
    if (!HasViews()) {
        return;
    }
    if (position == store_.CurrentPage) {
        left_->TakeKeyboard();
    } else if (position == store_.CurrentPage + 1) {
        right_->TakeKeyboard();
    }
}

// With PageCount 4 and CurrentPage 3, two Yes answers make 6 pages with the opening 5 and 6, and
// page 5 gets the keyboard; a Yes then a No leaves page 5 as the right page, which gets it.
void PageDisplay::TurnLeaf(uint8_t code)
{
    const int16_t count = store_.PageCount;
    TurnPage(code);
    TurnPage(code);
    // The first page it made: the left one when it made two.
    if (store_.PageCount != count) {
        GiveKeyboard(count + 1);
    }
}

void PageDisplay::TurnPage(uint8_t code)
{
    bool grown = false;
    switch (code) {
    case TurnCode::Next:
        // At the last opening, e.g. PageCount 4 and CurrentPage 3, a Yes makes PageCount 5 and
        // CurrentPage 4, so pages 4 and 5 show and page 5 takes the keyboard; a full book or a No
        // sets CurrentPage to PageCount minus 1 instead.
        if (store_.CurrentPage >= store_.PageCount - 1) {
            // A full book has no slot for another page: it stays where it
            // is, without asking a question whose Yes could not be done.
            if (store_.PageCount >= MaxPages || !AskForNextPage()) {
                store_.CurrentPage = static_cast<int16_t>(store_.PageCount - 1);
                break;
            }
            ++store_.PageCount;
            flags_.BookEdited = true;
            grown = true;
            if (history_ != nullptr) {
                history_->Grown(PageHistory::ContentOf(store_, store_.PageCount));
            }
        }
        ++store_.CurrentPage;
        break;
    case TurnCode::Previous:
        // Stops at page 1, the first left page.
        if (--store_.CurrentPage < 1) {
            store_.CurrentPage = 1;
        }
        break;
    case TurnCode::First:
        store_.CurrentPage = 1;
        break;
    case TurnCode::Last:
        store_.CurrentPage = static_cast<int16_t>(store_.PageCount - 1);
        break;
    default:
        break;
    }
    ShowPages();
    // The page made is the one to be written next.
    if (grown) {
        GiveKeyboard(store_.PageCount);
    }
}
