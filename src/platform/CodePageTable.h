#pragma once

#include <array>
#include <atomic>
#include <bitset>
#include <iconv.h>
#include <mutex>
#include <string>
#include <string_view>

// What each byte and each pair of bytes of the code page reads as, taken
// from iconv once per process: a book of 32766 pages decodes by looking up
// its bytes, several times faster than a conversion call can.
//
// The pairs of a lead byte are taken the first time a text holds that lead
// byte: the settings read at start hold a handful of them, and taking all
// sixty rows would keep the cover waiting for rows no text needs.
class CodePageTable {
public:
    // The one table, made at its first use; what it has taken never changes.
    static const CodePageTable& Get();

    ~CodePageTable();
    CodePageTable(const CodePageTable&) = delete;
    CodePageTable& operator=(const CodePageTable&) = delete;

    // The character of a single byte; for a byte that is no character alone
    // (a lead byte, an undefined byte) the character that keeps the byte.
    char16_t Single(unsigned char byte) const { return single_[byte]; }
    // The character of a lead byte and a trail byte, or 0 when the pair is none.
    char16_t Pair(unsigned char lead, unsigned char trail) const
    {
        Row(lead);
        return pair_[lead << 8 | trail];
    }

    // The text of bytes, put into out (its buffer reused). A lead byte whose
    // pair is no character stands alone, so it never swallows a line end.
    void Decode(std::string_view bytes, std::u16string& out) const;
    // The same into room for bytes.size() units at out; gives the units
    // written. faithful becomes false when a character was read that the
    // code page writes as other bytes (one of two codes for the same
    // character, a byte that is no character); it is left alone otherwise.
    size_t Decode(std::string_view bytes, char16_t* out, bool& faithful) const;

private:
    CodePageTable();
    void FindUnfaithfulSingles();
    // Makes sure the pairs of lead are taken; safe from any thread.
    void Row(unsigned char lead) const
    {
        if (!rowTaken_[lead].load(std::memory_order_acquire)) TakeRow(lead);
    }
    void TakeRow(unsigned char lead) const;
    bool WritesAs(char16_t character, std::string_view bytes) const;

    // Both converters stay open for the rows still to take, one taker at a time.
    iconv_t fromCodePage_;
    iconv_t toCodePage_;
    mutable std::mutex taking_;
    mutable std::array<std::atomic<bool>, 0x100> rowTaken_{};

    std::array<char16_t, 0x100> single_{};
    // Not zeroed here: the one table is a static, zeroed before it is made,
    // and only the rows taken are written. Zeroing all 128 KiB again would
    // keep every page of it resident from the start.
    mutable std::array<char16_t, 0x10000> pair_;
    // Bytes and pairs whose character is not written back as themselves.
    std::bitset<0x100> unfaithfulSingle_;
    mutable std::bitset<0x10000> unfaithfulPair_;
    bool asciiFaithful_ = false;
};
