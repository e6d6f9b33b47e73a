#pragma once

#include <string>
#include <string_view>

#include <iconv.h>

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

    // A character the code page cannot hold becomes "?".
    std::string Encode(std::u16string_view text);
    // A byte sequence that is no character of the code page becomes U+FFFD,
    // except the single bytes 0x80, 0xA0, 0xFD, 0xFE and 0xFF: they become
    // U+0080 and U+F8F0 to U+F8F3, which Encode turns back into them.
    std::u16string Decode(std::string_view bytes);

private:
    void EncodeUnits(std::u16string_view text, std::string& out);

    iconv_t toAnsi_;
    iconv_t fromAnsi_;
};

std::string ToAnsi(std::u16string_view text);
std::u16string FromAnsi(std::string_view bytes);
