#pragma once

#include <string>
#include <string_view>

class AnsiCodec;

// How a book text file is written: its encoding, whether it starts with a
// byte-order mark, and what ends its lines. A book is saved as it was read.
struct BookFormat {
    enum class TextEncoding { CodePage, Utf8, Utf16LE, Utf16BE };
    enum class LineEnd { CrLf, Lf, Cr };

    TextEncoding Encoding = TextEncoding::CodePage;
    bool Mark = false;
    LineEnd Ending = LineEnd::CrLf;

    bool operator==(const BookFormat&) const = default;

    // The format that a byte-order mark at the start of bytes names, with
    // CR LF; the code page without a mark when there is none.
    static BookFormat FromMark(std::string_view bytes);
    // The bytes of the mark this format starts with, if any.
    std::string MarkBytes() const;
    std::u16string_view LineEndText() const;

    // bytes without the mark.
    std::u16string Decode(std::string_view bytes, AnsiCodec& codec) const;
    // Characters the code page cannot hold are appended to unholdable and
    // written as "?"; every other encoding holds every character.
    std::string Encode(std::u16string_view text, AnsiCodec& codec,
                       std::u16string* unholdable = nullptr) const;
};
