#pragma once

#include <array>
#include <string>
#include <string_view>

// What each byte and each pair of bytes of the code page reads as, taken
// from iconv once per process: a book of 32766 pages decodes by looking up
// its bytes, several times faster than a conversion call can.
class CodePageTable {
public:
    // The one table, built at its first use and never changed after.
    static const CodePageTable& Get();

    // The character of a single byte; for a byte that is no character alone
    // (a lead byte, an undefined byte) the character that keeps the byte.
    char16_t Single(unsigned char byte) const { return single_[byte]; }
    // The character of a lead byte and a trail byte, or 0 when the pair is none.
    char16_t Pair(unsigned char lead, unsigned char trail) const { return pair_[lead << 8 | trail]; }

    // The text of bytes, put into out (its buffer reused). A lead byte whose
    // pair is no character stands alone, so it never swallows a line end.
    void Decode(std::string_view bytes, std::u16string& out) const;
    // The same into room for bytes.size() units at out; gives the units written.
    size_t Decode(std::string_view bytes, char16_t* out) const;

private:
    CodePageTable();

    std::array<char16_t, 0x100> single_{};
    std::array<char16_t, 0x10000> pair_{};
};
