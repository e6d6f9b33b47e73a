#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/PageString.h"
#include "storage/BookFormat.h"
#include "storage/BookText.h"

// A book text file as it was read: its format, its lines, and the bytes
// each line had, so that a save gives back untouched lines byte for byte
// even where the encoding maps two byte sequences to one character. A book
// that was never read (a new book) has no lines and the format of a new
// book: the code page with CR LF.
//
// The file's bytes are kept once, and a line of a book in the code page or
// UTF-8 is decoded only when it is asked for: straight into its page on
// opening, and for a comparison on saving. Keeping the whole decoded text
// as well would hold a long book three times. Once the pages hold their
// text, the bytes are kept only if a save would need them: if some line
// read holds a character that its encoding writes as other bytes.
class BookSource {
public:
    BookSource() = default;

    // Chooses the encoding and splits the lines; the line end of the first
    // line becomes the book's. More lines than a book holds throw
    // RunError(9).
    static BookSource Read(std::string bytes);
    // Lines made elsewhere (a word list's leaves), one after another in
    // text, where lines says; no file's bytes lie behind them.
    static BookSource FromLines(std::u16string text, std::vector<BookText::LineSpan> lines, BookFormat format);

    BookFormat Format;

    size_t LineCount() const { return lines_.size(); }
    std::u16string Line(size_t index) const;
    // The line's text put into a page.
    void LineInto(size_t index, PageString& out) const;
    // Whether the line reads as text.
    bool LineIs(size_t index, std::u16string_view text) const;
    // Once every line has been read (into the pages): gives up the file's
    // bytes when the text of each line, encoded again, gives them back, so
    // that a save needs none of them. No line is read or counted after that.
    void ForgetBytesIfWrittenBackAlike();
    // Whether LineBytes may stand for the lines in format: only in the
    // encoding they were read in, and while the bytes are kept.
    bool KeepsBytesFor(const BookFormat& format) const;
    // The line's bytes in the file, without its line end; only after
    // KeepsBytesFor has said yes.
    std::string_view LineBytes(size_t index) const;

private:
    std::u16string_view Decoded(size_t index) const;

    BookFormat read_;
    size_t markLength_ = 0;
    std::string bytes_;
    std::u16string text_;
    // Whether lines_ lie in text_ (UTF-16 files, lines made elsewhere)
    // rather than in bytes_.
    bool inText_ = false;
    std::vector<BookText::LineSpan> lines_;
    // A line decoded for a look, so that each look needs no allocation.
    mutable std::u16string scratch_;
    // Whether every line decoded so far is written back as its bytes.
    mutable bool alike_ = false;
};
