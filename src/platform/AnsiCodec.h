#pragma once

#include <string>
#include <string_view>

#include <iconv.h>

class CodePageTable;

// Converts between text in memory (UTF-16) and the ANSI code page that book
// files, style files and the settings file are written in. One object keeps
// its two converters open, so callers converting many small texts (style
// records) make one object and reuse it.
class AnsiCodec {
public:
    // The one place that names the code page.
    static constexpr const char* CodePage = "CP932";

    AnsiCodec();
    ~AnsiCodec();
    AnsiCodec(const AnsiCodec&) = delete;
    AnsiCodec& operator=(const AnsiCodec&) = delete;

    // The first byte of a double-byte character of the code page.
    static constexpr bool IsLeadByte(unsigned char b) {
        return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
    }

    // A character the code page cannot hold becomes "?"; when unholdable is
    // given, each such character is appended to it (a surrogate pair whole).
    std::string Encode(std::u16string_view text, std::u16string* unholdable = nullptr);
    // Every byte comes back through Encode: the single bytes 0x80, 0xA0,
    // 0xFD, 0xFE and 0xFF become U+0080 and U+F8F0 to U+F8F3, as Windows
    // reads them, and any other byte that starts no character of the code
    // page (a lone lead byte, a lead byte before an unassigned trail byte)
    // becomes U+F700 plus the byte.
    std::u16string Decode(std::string_view bytes);
    // The same into out, whose buffer is reused: sized for one unit per byte.
    void Decode(std::string_view bytes, std::u16string& out) const;

    // The private-use character that stands for a byte no character holds.
    static constexpr char16_t StrayByteBase = u'\uF700';
    // The character a single byte that is no character of the code page reads as.
    static char16_t KeptCharacter(unsigned char byte);

private:
    void EncodeUnits(std::u16string_view text, std::string& out, std::u16string* unholdable);

    // Opened at the first Encode: most codecs only read (the settings at start).
    iconv_t toAnsi_ = reinterpret_cast<iconv_t>(-1);
    const CodePageTable& table_;
};

std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view bytes);
