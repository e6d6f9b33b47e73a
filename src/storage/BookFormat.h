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

    // The first encoding that fits: a UTF-8 or UTF-16 mark; else valid UTF-8
    // holding at least one multi-byte sequence; else the code page, which
    // pure ASCII also is. Ending stays CR LF: the caller reads the lines.
    static BookFormat Detect(std::string_view bytes);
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
