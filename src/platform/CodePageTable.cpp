#include "platform/CodePageTable.h"

#include <bit>
#include <iconv.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/AnsiCodec.h"

namespace {

constexpr const char* Utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Converts bytes made of characters of width `width` each, one call for
// every run of good ones: a character that does not convert gives 0 and is
// skipped whole, so the output stays in step with the input.
void ConvertAll(iconv_t cd, const std::string& bytes, size_t width, char16_t* out)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    auto* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    const size_t count = bytes.size() / width;
    size_t index = 0;
    while (inLeft > 0 && index < count) {
        auto* dst = reinterpret_cast<char*>(out + index);
        size_t dstLeft = (count - index) * sizeof(char16_t);
        const char* before = in;
        const size_t rc = iconv(cd, &in, &inLeft, &dst, &dstLeft);
        index += static_cast<size_t>(in - before) / width;
        if (rc != static_cast<size_t>(-1) || index >= count) break;
        out[index++] = 0;
        in += width;
        inLeft -= width;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
}

// The converter's bytes for text, or nothing when some character does not convert.
std::optional<std::string> ConvertBack(iconv_t cd, const std::u16string& text)
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::string out(4 * text.size(), '\0');
    auto* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inLeft = 2 * text.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd, &in, &inLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

iconv_t OpenConverter(const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter for the code page");
    return cd;
}

}  // namespace

const CodePageTable& CodePageTable::Get()
{
    static const CodePageTable table;
    return table;
}

CodePageTable::CodePageTable()
    : fromCodePage_(OpenConverter(Utf16, AnsiCodec::CodePage)),
      toCodePage_(OpenConverter(AnsiCodec::CodePage, Utf16))
{
    // The bytes that lead no pair each make a character alone, so side by
    // side they convert in one call; a lead byte alone is no character.
    std::string alone;
    for (int b = 0; b < 0x100; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        if (AnsiCodec::IsLeadByte(byte)) {
            single_[byte] = AnsiCodec::KeptCharacter(byte);
        } else {
            alone += static_cast<char>(byte);
        }
    }
    std::array<char16_t, 0x100> converted{};
    ConvertAll(fromCodePage_, alone, 1, converted.data());
    for (size_t k = 0; k < alone.size(); ++k) {
        const auto byte = static_cast<unsigned char>(alone[k]);
        single_[byte] = converted[k] != 0 || byte == 0 ? converted[k] : AnsiCodec::KeptCharacter(byte);
    }
    FindUnfaithfulSingles();
    // Bytes that lead no pair have no row to take.
    for (int b = 0; b < 0x100; ++b) {
        if (!AnsiCodec::IsLeadByte(static_cast<unsigned char>(b))) rowTaken_[b].store(true, std::memory_order_relaxed);
    }
}

CodePageTable::~CodePageTable()
{
    iconv_close(fromCodePage_);
    iconv_close(toCodePage_);
}

// What a save writes for each character read, as AnsiCodec::Encode writes
// it: the converter's bytes. Whatever the converter does not take back as
// the same bytes counts as unfaithful, and so does the wave dash that a save
// writes as another character; a byte that is no character is written back
// only by a fallback, and counts as unfaithful too, which keeps the file's
// bytes of a book that holds one.
bool CodePageTable::WritesAs(char16_t character, std::string_view bytes) const
{
    if (character == u'\u301C') return false;
    const std::optional<std::string> out = ConvertBack(toCodePage_, std::u16string(1, character));
    return out && *out == bytes;
}

void CodePageTable::FindUnfaithfulSingles()
{
    // The characters the converter gave, back in one call: each comes back
    // as one byte where all of them do. The characters that keep a byte,
    // and all of them where the bytes do not line up, one at a time.
    std::u16string characters;
    std::string bytes;
    for (int b = 0; b < 0x100; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        const char16_t character = byte < 0x80 ? byte : single_[byte];
        if (byte < 0x80 || (!AnsiCodec::IsLeadByte(byte) && character != AnsiCodec::KeptCharacter(byte))) {
            characters += character;
            bytes += static_cast<char>(byte);
        } else {
            unfaithfulSingle_[byte] = !WritesAs(character, std::string_view(reinterpret_cast<const char*>(&byte), 1));
        }
    }
    const std::optional<std::string> back = ConvertBack(toCodePage_, characters);
    const bool linedUp = back && back->size() == bytes.size();
    for (size_t k = 0; k < bytes.size(); ++k) {
        const auto byte = static_cast<unsigned char>(bytes[k]);
        unfaithfulSingle_[byte] = linedUp ? (*back)[k] != bytes[k]
                                          : !WritesAs(characters[k], std::string_view(&bytes[k], 1));
    }
    asciiFaithful_ = true;
    for (int b = 0; b < 0x80; ++b) asciiFaithful_ = asciiFaithful_ && !unfaithfulSingle_[static_cast<size_t>(b)];
}

void CodePageTable::TakeRow(unsigned char lead) const
{
    const std::lock_guard<std::mutex> lock(taking_);
    if (rowTaken_[lead].load(std::memory_order_relaxed)) return;
    const size_t first = static_cast<size_t>(lead) << 8;
    std::string pairs;
    for (int trail = 0; trail < 0x100; ++trail) {
        pairs += static_cast<char>(lead);
        pairs += static_cast<char>(trail);
    }
    ConvertAll(fromCodePage_, pairs, 2, &pair_[first]);
    // The whole row back at once: where every character of the row converts
    // to two bytes, they line up with the pairs.
    std::u16string row;
    std::string rowBytes;
    std::vector<size_t> indexes;
    for (size_t index = first; index < first + 0x100; ++index) {
        if (pair_[index] == 0) continue;
        row += pair_[index];
        rowBytes += static_cast<char>(index >> 8);
        rowBytes += static_cast<char>(index & 0xFF);
        indexes.push_back(index);
    }
    const std::optional<std::string> out =
        row.find(u'\u301C') == std::u16string::npos ? ConvertBack(toCodePage_, row) : std::nullopt;
    const bool linedUp = out && out->size() == rowBytes.size();
    for (size_t k = 0; k < indexes.size(); ++k) {
        const std::string_view bytes = std::string_view(rowBytes).substr(2 * k, 2);
        unfaithfulPair_[indexes[k]] =
            linedUp ? std::string_view(*out).substr(2 * k, 2) != bytes : !WritesAs(row[k], bytes);
    }
    rowTaken_[lead].store(true, std::memory_order_release);
}

// Every character of the code page, and every byte that is none, gives one
// UTF-16 unit, so the output never outgrows the input's length.
void CodePageTable::Decode(std::string_view bytes, std::u16string& out) const
{
    out.resize(bytes.size());
    bool faithful = true;
    out.resize(Decode(bytes, out.data(), faithful));
}

size_t CodePageTable::Decode(std::string_view bytes, char16_t* out, bool& faithful) const
{
    // ASCII is passed without a look; the code page writes it back as itself,
    // and a converter that did not would make every text unfaithful.
    if (!asciiFaithful_) faithful = false;
    char16_t* dst = out;
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* end = in + bytes.size();
    while (in < end) {
        const unsigned char b = *in;
        if (b < 0x80) {
            *dst++ = b;
            ++in;
            continue;
        }
        if (AnsiCodec::IsLeadByte(b) && in + 1 < end) {
            if (const char16_t pair = Pair(b, in[1])) {
                if (unfaithfulPair_[b << 8 | in[1]]) faithful = false;
                *dst++ = pair;
                in += 2;
                continue;
            }
        }
        if (unfaithfulSingle_[b]) faithful = false;
        *dst++ = Single(b);
        ++in;
    }
    return static_cast<size_t>(dst - out);
}
