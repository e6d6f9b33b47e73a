#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PageStore;

// Which page of a leaf is covered while practising: the meaning on the
// right (the usual way), or the word on the left (the other way). Each way
// keeps its own progress.
enum class PracticeSide : uint8_t { HideRight, HideLeft };

// A leaf of the book: an odd page (the word) and the even page after it
// (the meaning). A leaf is known by the texts of its two pages, not by
// where it stands, so that its progress follows it when pages are inserted,
// deleted or the book is sorted elsewhere.
struct Leaf {
    int WordPage = 1;
    uint64_t Key = 0;
};

namespace Leaves {

// The key of the two texts; the same texts give the same key on every
// machine and in every run.
uint64_t Key(std::u16string_view word, std::u16string_view meaning);

// The leaves of the book that a round can show: every odd page with a page
// after it, leaving out leaves whose two pages are both empty. A book of
// odd page count has a last leaf with an empty meaning; since the left page
// can never show the book's last page, that leaf is left out too.
std::vector<Leaf> OfBook(const PageStore& store);

// The key of the leaf whose word is on the page (an odd page).
uint64_t KeyAt(const PageStore& store, int wordPage);

}  // namespace Leaves
