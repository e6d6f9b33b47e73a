#pragma once

#include <cstddef>
#include <string>
#include <vector>

// A row of a word list as a leaf of the book: the word for the odd page,
// the meaning for the even page after it.
struct ListLeaf {
    std::u16string Word;
    std::u16string Meaning;

    bool operator==(const ListLeaf&) const = default;
};

// A row that did not read as a word and its meaning. It is still a leaf,
// with what could be read as its word, so that nothing of the list is lost.
struct OddRow {
    enum class Reason { OneColumn, OpenQuote, Unreadable };
    size_t Line;  // where the row starts in the file, from 1
    Reason Why;

    bool operator==(const OddRow&) const = default;
};

// What a word list file holds, ready to become pages.
struct ListContent {
    std::vector<ListLeaf> Leaves;
    std::vector<OddRow> Odd;
    // Read in the code page: the book made from it is written so too, as a
    // new book is; any other list gives a UTF-8 book, which holds every script.
    bool CodePage = false;
};
