#include "core/PageHistory.h"

#include <algorithm>
#include <utility>

#include "core/ChangeFlags.h"
#include "core/PageDisplay.h"
#include "core/PageStore.h"

namespace {

void PutContent(PageStore& store, int page, PageContent content)
{
    store.PageText(page) = std::move(content.Text);
    store.SetPageStyle(page, content.Font, content.Color);
}

void MoveSlot(PageStore& store, int to, int from)
{
    store.PageText(to) = std::move(store.PageText(from));
    store.CopyPageStyle(to, from);
}

}  // namespace

PageHistory::PageHistory(PageStore& store, PageDisplay& display, ChangeFlags& flags)
    : store_(store), display_(display), flags_(flags), bookSeen_(store.Clears())
{
}

PageContent PageHistory::ContentOf(const PageStore& store, int page)
{
    return {std::u16string(store.PageText(page)), store.PageFont(page), store.PageColor(page)};
}

void PageHistory::Forget()
{
    if (store_.Clears() != bookSeen_) {
        bookSeen_ = store_.Clears();
        Clear();
    }
}

void PageHistory::Clear()
{
    done_.clear();
    undone_.clear();
}

void PageHistory::Record(Edit edit)
{
    Forget();
    undone_.clear();
    done_.push_back(std::move(edit));
    if (done_.size() > Depth) {
        done_.pop_front();
    }
}

void PageHistory::Inserted(int16_t position, std::optional<PageContent> dropped)
{
    Record({Kind::Inserted, position, {}, std::move(dropped)});
}

void PageHistory::Deleted(int16_t position, PageContent page)
{
    Record({Kind::Deleted, position, std::move(page), std::nullopt});
}

void PageHistory::Grown(PageContent before)
{
    Record({Kind::Grown, store_.PageCount, std::move(before), std::nullopt});
}

bool PageHistory::CanUndo()
{
    Forget();
    return !done_.empty();
}

bool PageHistory::CanRedo()
{
    Forget();
    return !undone_.empty();
}

bool PageHistory::Undo()
{
    Forget();
    if (done_.empty()) {
        return false;
    }
    Edit edit = std::move(done_.back());
    done_.pop_back();
    if (!Apply(edit, true)) {
        Clear();
        return false;
    }
    const int16_t position = edit.position;
    undone_.push_back(std::move(edit));
    ShowPosition(position);
    return true;
}

bool PageHistory::Redo()
{
    Forget();
    if (undone_.empty()) {
        return false;
    }
    Edit edit = std::move(undone_.back());
    undone_.pop_back();
    if (!Apply(edit, false)) {
        Clear();
        return false;
    }
    const int16_t position = edit.position;
    done_.push_back(std::move(edit));
    ShowPosition(position);
    return true;
}

// Moves the slots back (undo) or again (redo); false, with nothing moved,
// when the book's count no longer allows it.
bool PageHistory::Apply(Edit& edit, bool undo)
{
    const int count = store_.PageCount;
    const int16_t at = edit.position;
    // Removing a page needs it in a book of more than two; adding one needs a free slot.
    const bool canTake = at >= 1 && at <= count && count > 2;
    const bool canPut = at >= 1 && at <= count + 1 && count < MaxPages;
    const bool removes = (edit.kind == Kind::Deleted) != undo;
    if (edit.kind == Kind::Grown) {
        if (undo ? !(canTake && at == count) : !(canPut && at == count + 1)) {
            return false;
        }
        PageContent outside = ContentOf(store_, at);
        PutContent(store_, at, std::move(edit.page));
        edit.page = std::move(outside);
        store_.PageCount = static_cast<int16_t>(undo ? count - 1 : count + 1);
        return true;
    }
    if (removes) {
        if (!canTake) {
            return false;
        }
        edit.page = Take(at);
        // The last page that a full book let go for the inserted one comes back.
        if (edit.dropped) {
            Put(static_cast<int16_t>(store_.PageCount + 1), std::move(*edit.dropped), nullptr);
            edit.dropped.reset();
        }
        return true;
    }
    // A full book lets its last page go for an inserted page again, as the
    // user allowed when inserting it; a deleted page never pushes one out.
    const bool full = count == MaxPages;
    if (!(at >= 1 && at <= count + 1) || (full && (edit.kind == Kind::Deleted || at > count))) {
        return false;
    }
    Put(at, std::move(edit.page), full ? &edit.dropped : nullptr);
    edit.page = {};
    return true;
}

void PageHistory::Put(int16_t position, PageContent page, std::optional<PageContent>* dropped)
{
    if (store_.PageCount < MaxPages) {
        ++store_.PageCount;
    } else if (dropped != nullptr) {
        *dropped = ContentOf(store_, MaxPages);
    }
    for (int k = store_.PageCount; k > position; --k) {
        MoveSlot(store_, k, k - 1);
    }
    PutContent(store_, position, std::move(page));
}

PageContent PageHistory::Take(int16_t position)
{
    PageContent page = ContentOf(store_, position);
    const int count = store_.PageCount;
    for (int k = position; k < count; ++k) {
        MoveSlot(store_, k, k + 1);
    }
    // The slot let go holds a page of its own nowhere else, not a second
    // copy of the last one that a later turn past the end would bring in.
    PutContent(store_, count, {std::u16string(), store_.DefaultFont, store_.DefaultColor});
    store_.PageCount = static_cast<int16_t>(count - 1);
    return page;
}

// Shows the page at position, or the last one when it is past the end,
// turning only when it is not already on one side.
void PageHistory::ShowPosition(int16_t position)
{
    const int count = store_.PageCount;
    const int page = std::clamp<int>(position, 1, count);
    int current = store_.CurrentPage;
    if (page != current && page != current + 1) {
        current = page;
    }
    store_.CurrentPage = static_cast<int16_t>(std::clamp(current, 1, count - 1));
    shown_ = static_cast<int16_t>(page);
    flags_.BookEdited = true;
    display_.ShowPages();
}
