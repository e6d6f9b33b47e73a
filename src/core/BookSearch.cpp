#include "core/BookSearch.h"

#include <algorithm>
#include <utility>

#include "core/ChangeFlags.h"
#include "core/FoldedWord.h"
#include "core/PageDisplay.h"
#include "core/PageStore.h"
#include "core/TextFolding.h"

namespace {

// The first page of [first, last] (walked upwards or downwards, step ±1)
// whose folded text holds the folded word, or 0.
int FirstHolding(const PageStore& store, const FoldedWord& word, int first, int last, int step)
{
    for (int page = first; step > 0 ? page <= last : page >= last; page += step) {
        if (word.FoundIn(store.PageText(page))) {
            return page;
        }
    }
    return 0;
}

}  // namespace

BookSearch::BookSearch(PageStore& store, PageDisplay& display, ChangeFlags& flags)
    : store_(store), display_(display), flags_(flags)
{
}

BookSearch::~BookSearch() = default;

const FoldedWord& BookSearch::Folded(std::u16string_view what) const
{
    if (!word_ || word_->Source() != what) {
        word_ = std::make_unique<FoldedWord>(what);
    }
    return *word_;
}

std::optional<FoundText> BookSearch::Find(std::u16string_view what, SearchDirection direction,
                                          int from) const
{
    const FoldedWord& word = Folded(what);
    const int count = store_.PageCount;
    if (word.Empty() || count < 1) {
        return std::nullopt;
    }
    from = std::clamp(from, 1, count);
    const PageStore& store = store_;
    const bool forward = direction == SearchDirection::Forward;
    int page = forward ? FirstHolding(store, word, from + 1, count, 1)
                       : FirstHolding(store, word, from - 1, 1, -1);
    if (page == 0) {
        page = forward ? FirstHolding(store, word, 1, from, 1)
                       : FirstHolding(store, word, count, from, -1);
    }
    if (page == 0) {
        return std::nullopt;
    }
    // Only the page found is folded again, to find where the match lies in
    // its own text.
    const TextFolding::Mapped mapped = TextFolding::FoldMapped(store.PageText(page));
    const std::u16string& folded = word.Text();
    const std::size_t at = forward ? mapped.Text.find(folded) : mapped.Text.rfind(folded);
    const std::size_t start = mapped.Starts[at];
    return FoundText{page, start, mapped.Starts[at + folded.size()] - start};
}

std::optional<FoundText> BookSearch::Search(const std::u16string& what, SearchDirection direction,
                                            const ShownTexts* typed)
{
    if (typed != nullptr) {
        TakeTyped(*typed);
    }
    lastText_ = what;
    const std::optional<FoundText> found = Find(what, direction, StartPage());
    if (found) {
        Show(*found);
    }
    return found;
}

std::optional<FoundText> BookSearch::SearchAgain(SearchDirection direction, const ShownTexts* typed)
{
    if (lastText_.empty()) {
        return std::nullopt;
    }
    return Search(std::u16string(lastText_), direction, typed);
}

void BookSearch::TakeTyped(const ShownTexts& typed)
{
    TakeTyped(store_.CurrentPage, typed.Left);
    TakeTyped(store_.CurrentPage + 1, typed.Right);
}

void BookSearch::TakeTyped(int page, const std::optional<std::u16string>& text)
{
    // As the page's own write-back does: only a change is an edit.
    if (text && std::as_const(store_).PageText(page) != *text) {
        store_.PageText(page) = *text;
        flags_.BookEdited = true;
    }
}

int BookSearch::StartPage() const
{
    // The last page of the book is found on the right; the next search must
    // not find it again.
    if (foundPage_ == store_.CurrentPage + 1 && foundOpening_ == store_.CurrentPage
        && foundPage_ <= store_.PageCount) {
        return foundPage_;
    }
    return store_.CurrentPage;
}

void BookSearch::Show(const FoundText& found)
{
    // A book turned by leaves (an odd page on the left, the word with its
    // meaning beside it) keeps its leaves: an even page found shows on the
    // right, beside its word.
    const bool byLeaves = store_.CurrentPage % 2 == 1;
    const int left = byLeaves && found.Page % 2 == 0 ? found.Page - 1 : found.Page;
    store_.CurrentPage = static_cast<int16_t>(std::min(left, store_.PageCount - 1));
    foundPage_ = found.Page;
    foundOpening_ = store_.CurrentPage;
    display_.ShowPages();
}
