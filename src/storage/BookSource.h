#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "storage/BookFormat.h"
#include "storage/BookText.h"

class AnsiCodec;

// A book text file as it was read: its format, its lines, and the bytes
// each line had, so that a save gives back untouched lines byte for byte
// even where the encoding maps two byte sequences to one character. A book
// that was never read (a new book) has no lines and the format of a new
// book: the code page with CR LF.
class BookSource {
public:
    BookSource() = default;

    // Chooses the encoding, decodes and splits the lines; the line end of
    // the first line becomes the book's. More lines than a book holds throw
    // RunError(9).
    static BookSource Read(std::string bytes, AnsiCodec& codec);

    BookFormat Format;

    size_t LineCount() const { return lines_.size(); }
    std::u16string_view Line(size_t index) const;
    // Whether LineBytes may stand for the lines in format: only in the
    // encoding they were read in.
    bool KeepsBytesFor(const BookFormat& format) const;
    // The line's bytes in the file, without its line end; only after
    // KeepsBytesFor has said yes.
    std::string_view LineBytes(size_t index) const;

private:
    BookFormat read_;
    size_t markLength_ = 0;
    std::string bytes_;
    std::u16string text_;
    std::vector<BookText::LineSpan> lines_;
    mutable std::vector<BookText::LineSpan> byteLines_;
};
