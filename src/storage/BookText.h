#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "storage/BookFormat.h"

class AnsiCodec;
class BookSource;
class PageStore;

// The book text file's layout: one page per line.
namespace BookText {

// Where a line lies, and how many units end it (0 for a last line without an end).
// A book file is far smaller than 4 GiB, and a full book keeps 32766 of these.
struct LineSpan {
    uint32_t Start;
    uint32_t Length;
    uint8_t EndLength;
};

// CR LF, a LF alone and a CR alone each end a line. A last line without an
// end still counts. More lines than the book can hold throw RunError(9).
std::vector<LineSpan> FindLines(std::u16string_view text);
std::vector<LineSpan> FindLines(std::string_view bytes);

// The lines of text, pointing into it.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

// The lines of source as pages 1, 2, ..., each marked with the line it came
// from, and at least two pages. source then keeps only what a save needs.
void ReadPages(PageStore& store, BookSource& source);

// Pages 1 to PageCount in format, each followed by its line end. A page
// that still holds the text of the line it was read from, wherever Insert
// and Delete have moved it since, is written as the bytes that line had in
// the file, when the book keeps its encoding.
// Characters the code page cannot hold are appended to unholdable.
std::string WritePages(const PageStore& store, const BookSource& source, const BookFormat& format,
                       AnsiCodec& codec, std::u16string* unholdable = nullptr);

}  // namespace BookText
