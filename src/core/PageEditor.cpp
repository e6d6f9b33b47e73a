/*
 * Changes page slots in the PageStore and then redraws through the PageDisplay. Insert and delete
 * shift whole slots, text with font, colour and origin, one place up or down, ask the user first
 * where a page would be removed or lost, and report each change to the history when one is kept.
 * The font and colour setters write one shown page, every page with the defaults, or every step-th
 * page from a start.
 */
#include "core/PageEditor.h"

#include <optional>
#include <utility>

#include "core/PageDisplay.h"
#include "core/PageHistory.h"
#include "core/PageNames.h"
#include "core/PageStore.h"
#include "platform/MessageBox.h"

namespace {

void MoveSlot(PageStore& store, int to, int from)
{
    store.PageText(to) = std::move(store.PageText(from));
    store.CopyPageStyle(to, from);
    store.SetPageOrigin(to, store.PageOrigin(from));
}

void EmptySlot(PageStore& store, int page)
{
    store.PageText(page).clear();
    store.SetPageStyle(page, store.DefaultFont, store.DefaultColor);
    store.SetPageOrigin(page, 0);
}

// Pages start, start + step, ... up to PageCount. A step of 0 would never
// end, so it stands for the start page alone.
template <typename Apply>
void ForEveryStepPage(const PageStore& store, uint8_t start, uint8_t step, Apply apply)
{
    if (start < 1) {
        return;
    }
    // With start 2, step 3 and PageCount 9 it applies pages 2, 5 and 8; a start of 0 applies none.
    for (int page = start; page <= store.PageCount; page += step) {
        apply(page);
        if (step == 0) {
            break;
        }
    }
}

int ShownPage(const PageStore& store, bool left)
{
    return left ? store.CurrentPage : store.CurrentPage + 1;
}

}  // namespace

PageEditor::PageEditor(PageStore& store, PageDisplay& display, MessageBox& messages)
    : store_(store), display_(display), messages_(messages)
{
}

bool PageEditor::InsertPage(int16_t position)
{
    if (position < 1 || position > store_.PageCount) {
        return false;
    }
    std::optional<PageContent> dropped;
    if (store_.PageCount < MaxPages) {
        ++store_.PageCount;
    } else if (messages_.Show(u"最終ﾍﾟｰｼﾞのﾃﾞｰﾀが破棄されます。ﾍﾟｰｼﾞを追加しますか？",
                              MessageBox::YesNo + MessageBox::Exclamation)
               != MessageBox::Yes) {
        return false;
    } else if (history_ != nullptr) {
        dropped = PageHistory::ContentOf(store_, MaxPages);
    }
    // Walks down from the top so each slot is read before it is overwritten: with PageCount now 11
    // and position 4, slot 11 takes 10, down to slot 5 taking 4, and slot 4 is emptied to the
    // defaults. In a full book slot MaxPages is overwritten, which is the dropped page.
    for (int k = store_.PageCount; k > position; --k) {
        MoveSlot(store_, k, k - 1);
    }
    EmptySlot(store_, position);
    if (history_ != nullptr) {
        history_->Inserted(position, std::move(dropped));
    }
    display_.ShowPages();
    display_.GiveKeyboard(position);
    return true;
}

void PageEditor::DeletePage(int16_t position)
{
    // The count is checked before the position, so a book of two pages shows the message even for
    // a position outside it.
    if (store_.PageCount <= 2) {
        messages_.Show(u"これ以上ﾍﾟｰｼﾞの削除はできません。",
                       MessageBox::OkOnly + MessageBox::Exclamation);
        return;
    }
    if (position < 1 || position > store_.PageCount) {
        return;
    }
    const std::u16string which = PageNames::Described(
        position, store_.CurrentPage, store_.PageCount, store_.PageText(position));
    if (messages_.ShowDescribed(u"このﾍﾟｰｼﾞを削除します。",
                                MessageBox::OkCancel + MessageBox::Exclamation, which)
        != MessageBox::Ok) {
        return;
    }
    std::optional<PageContent> deleted;
    if (history_ != nullptr) {
        deleted = PageHistory::ContentOf(store_, position);
    }
    // Each slot from position up takes the one after it, closing the gap.
    for (int k = position; k < store_.PageCount; ++k) {
        MoveSlot(store_, k, k + 1);
    }
    // The last page takes the first slot outside the book; a full book has
    // none, so its last slot becomes an empty default page.
    if (store_.PageCount < MaxPages) {
        MoveSlot(store_, store_.PageCount, store_.PageCount + 1);
    } else {
        EmptySlot(store_, store_.PageCount);
    }
    if (history_ != nullptr) {
        history_->Deleted(position, std::move(*deleted));
    }
    // The opening steps back one, stopping at page 1, while PageCount still counts the deleted
    // page; then the count drops and the pages are shown again.
    display_.TurnPage(TurnCode::Previous);
    --store_.PageCount;
    display_.ShowPages();
}

void PageEditor::SetThisPageFont(bool left, const FontSpec& font)
{
    store_.SetPageFont(ShownPage(store_, left), FixedForm(font));
    display_.ShowPages();
}

void PageEditor::SetAllPagesFont(const FontSpec& font)
{
    const FontSpec fixed = FixedForm(font);
    for (int page = 1; page <= store_.PageCount; ++page) {
        store_.SetPageFont(page, fixed);
    }
    // The default changes too, so pages emptied later by EmptySlot get this font; SetPagesFont
    // leaves the default alone.
    store_.DefaultFont = fixed;
    display_.ShowPages();
}

void PageEditor::SetPagesFont(uint8_t start, uint8_t step, const FontSpec& font)
{
    const FontSpec fixed = FixedForm(font);
    ForEveryStepPage(store_, start, step, [&](int page) { store_.SetPageFont(page, fixed); });
    display_.ShowPages();
}

void PageEditor::SetThisPageColor(bool left, int32_t color)
{
    store_.SetPageColor(ShownPage(store_, left), color);
    display_.ShowPages();
}

void PageEditor::SetAllPagesColor(int32_t color)
{
    for (int page = 1; page <= store_.PageCount; ++page) {
        store_.SetPageColor(page, color);
    }
    store_.DefaultColor = color;
    display_.ShowPages();
}

// Colour comes first here, before start and step, unlike SetPagesFont.
void PageEditor::SetPagesColor(int32_t color, uint8_t start, uint8_t step)
{
    ForEveryStepPage(store_, start, step, [&](int page) { store_.SetPageColor(page, color); });
    display_.ShowPages();
}
