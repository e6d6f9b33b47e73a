#include "platform/CodePageTable.h"

#include <bit>
#include <iconv.h>
#include <stdexcept>
#include <string>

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

}  // namespace

const CodePageTable& CodePageTable::Get()
{
    static const CodePageTable table;
    return table;
}

CodePageTable::CodePageTable()
{
    iconv_t cd = iconv_open(Utf16, AnsiCodec::CodePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no converter for the code page");
    // One byte at a time: side by side, two of them could make a pair.
    for (int b = 0; b < 0x100; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        char16_t one = 0;
        ConvertAll(cd, std::string(1, static_cast<char>(byte)), 1, &one);
        single_[byte] = one != 0 || byte == 0 ? one : AnsiCodec::KeptCharacter(byte);
    }
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
        if (!AnsiCodec::IsLeadByte(static_cast<unsigned char>(lead))) continue;
        std::string pairs;
        for (int trail = 0; trail < 0x100; ++trail) {
            pairs += static_cast<char>(lead);
            pairs += static_cast<char>(trail);
        }
        ConvertAll(cd, pairs, 2, &pair_[static_cast<size_t>(lead) << 8]);
    }
    iconv_close(cd);
}

// Every character of the code page, and every byte that is none, gives one
// UTF-16 unit, so the output never outgrows the input's length.
void CodePageTable::Decode(std::string_view bytes, std::u16string& out) const
{
    out.resize(bytes.size());
    out.resize(Decode(bytes, out.data()));
}

size_t CodePageTable::Decode(std::string_view bytes, char16_t* out) const
{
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
                *dst++ = pair;
                in += 2;
                continue;
            }
        }
        *dst++ = Single(b);
        ++in;
    }
    return static_cast<size_t>(dst - out);
}
