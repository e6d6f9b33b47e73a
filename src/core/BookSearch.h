#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class FoldedWord;
class PageDisplay;
class PageStore;
struct ChangeFlags;

enum class SearchDirection { Forward, Backward };

// A page that holds the text searched for, and the match within the page's
// own text, in UTF-16 code units.
struct FoundText {
    int Page = 0;
    std::size_t Start = 0;
    std::size_t Length = 0;
};

// What the two page windows hold now: typing that may not have reached the
// book yet. Nothing for a window whose text is not the page's own (one
// that is kept waiting while nobody can see it).
struct ShownTexts {
    std::optional<std::u16string> Left;
    std::optional<std::u16string> Right;
};

// Finds a word in the book, folded as TextFolding folds it, and turns the
// book to the page that holds it.
class BookSearch {
public:
    BookSearch(PageStore& store, PageDisplay& display, ChangeFlags& flags);
    ~BookSearch();

    // The first page around the book after (forward) or before (backward)
    // page `from` whose text holds `what`; `from` itself comes last. Nothing
    // for an empty text or when no page holds it. Changes nothing.
    std::optional<FoundText> Find(std::u16string_view what, SearchDirection direction,
                                  int from) const;

    // The find command. Typed texts are taken into their pages first, then
    // the search starts from the left page (or from the last page found, when
    // the book still shows it on the right), and the page found becomes the
    // left page, the last page of the book standing on the right. When the
    // left page is odd, an even page found stands on the right instead. When no
    // page holds the text the book stays where it was.
    // A page view's refusal (RunError) passes to the caller.
    std::optional<FoundText> Search(const std::u16string& what, SearchDirection direction,
                                    const ShownTexts* typed = nullptr);
    // The last search once more; nothing when there was none.
    std::optional<FoundText> SearchAgain(SearchDirection direction,
                                         const ShownTexts* typed = nullptr);

    const std::u16string& LastText() const { return lastText_; }

private:
    const FoldedWord& Folded(std::u16string_view what) const;
    void TakeTyped(const ShownTexts& typed);
    void TakeTyped(int page, const std::optional<std::u16string>& text);
    int StartPage() const;
    void Show(const FoundText& found);

    PageStore& store_;
    PageDisplay& display_;
    ChangeFlags& flags_;
    std::u16string lastText_;
    // The word last looked for, kept for the next search of the same word.
    mutable std::unique_ptr<FoldedWord> word_;
    int foundPage_ = 0;
    int foundOpening_ = 0;
};
