#include "platform/UnicodeCodec.h"

#include <algorithm>

namespace {

constexpr char16_t Replacement = u'\uFFFD';

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// The length of the well-formed sequence at bytes[at], 0 when there is none;
// code receives its scalar value.
size_t SequenceAt(std::string_view bytes, size_t at, char32_t& code)
{
    const auto b0 = static_cast<unsigned char>(bytes[at]);
    if (b0 < 0x80) {
        code = b0;
        return 1;
    }
    size_t length;
    char32_t low;  // the smallest value a sequence of this length may carry
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        code = b0 & 0x1F;
        low = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        code = b0 & 0x0F;
        low = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        code = b0 & 0x07;
        low = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() - at < length) return 0;
    for (size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(bytes[at + k]);
        if (!IsContinuation(b)) return 0;
        code = code << 6 | (b & 0x3F);
    }
    if (code < low || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return length;
}

// Whether a well-formed three-byte sequence starts at bytes[at], with its value.
inline bool ThreeByteAt(std::string_view bytes, size_t at, char32_t& code)
{
    const auto b = static_cast<unsigned char>(bytes[at]);
    if ((b & 0xF0) != 0xE0 || at + 2 >= bytes.size()) return false;
    const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
    const auto b2 = static_cast<unsigned char>(bytes[at + 2]);
    code = (b & 0x0F) << 12 | (b1 & 0x3F) << 6 | (b2 & 0x3F);
    return IsContinuation(b1) && IsContinuation(b2) && code >= 0x800 && (code < 0xD800 || code > 0xDFFF);
}

// Walks the sequences of bytes, handing each code point to take. A byte
// that starts no well-formed sequence goes to bad, which says whether the
// walk goes on past it.
template <typename Take, typename Bad>
bool Walk(std::string_view bytes, Take take, Bad bad)
{
    size_t at = 0;
    while (at < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[at]);
        if (b < 0x80) {
            take(b);
            ++at;
            continue;
        }
        // Japanese text is mostly three-byte sequences: checked in line.
        if (char32_t three; ThreeByteAt(bytes, at, three)) {
            take(three);
            at += 3;
            continue;
        }
        char32_t code;
        const size_t length = SequenceAt(bytes, at, code);
        if (length == 0) {
            if (!bad()) return false;
            ++at;
        } else {
            take(code);
            at += length;
        }
    }
    return true;
}

// Decodes into out, which has room for one unit per byte: no sequence gives
// more units than it has bytes. A byte that starts no well-formed sequence
// becomes U+FFFD when replace is true, and otherwise ends the decoding with
// the length npos.
size_t Decode(std::string_view bytes, char16_t* out, bool replace)
{
    char16_t* dst = out;
    const bool whole = Walk(
        bytes,
        [&](char32_t code) {
            if (code < 0x10000) {
                *dst++ = static_cast<char16_t>(code);
            } else {
                code -= 0x10000;
                *dst++ = static_cast<char16_t>(0xD800 + (code >> 10));
                *dst++ = static_cast<char16_t>(0xDC00 + (code & 0x3FF));
            }
        },
        [&] {
            if (replace) *dst++ = Replacement;
            return replace;
        });
    return whole ? static_cast<size_t>(dst - out) : std::string_view::npos;
}

bool Decode(std::string_view bytes, std::u16string& out, bool replace)
{
    out.resize(bytes.size());
    const size_t length = Decode(bytes, out.data(), replace);
    if (length == std::string_view::npos) return false;
    out.resize(length);
    return true;
}

// Text in another encoding shows itself at its first byte past ASCII,
// before any text is made.
bool StartsUtf8(std::string_view bytes)
{
    const size_t first = static_cast<size_t>(
        std::find_if(bytes.begin(), bytes.end(), [](char b) { return static_cast<unsigned char>(b) >= 0x80; })
        - bytes.begin());
    char32_t code;
    return first < bytes.size() && SequenceAt(bytes, first, code) != 0;
}

void AppendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | code >> 18);
        out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

namespace UnicodeCodec {

std::optional<std::u16string> DecodeUtf8Only(std::string_view bytes)
{
    if (!StartsUtf8(bytes)) return std::nullopt;
    std::u16string out;
    if (!Decode(bytes, out, false)) return std::nullopt;
    return out;
}

bool IsUtf8Only(std::string_view bytes)
{
    return StartsUtf8(bytes) && Walk(bytes, [](char32_t) {}, [] { return false; });
}

std::u16string DecodeUtf8(std::string_view bytes)
{
    std::u16string out;
    Decode(bytes, out, true);
    return out;
}

size_t DecodeUtf8(std::string_view bytes, char16_t* out) { return Decode(bytes, out, true); }

std::string EncodeUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t code = text[i];
        if (code >= 0xD800 && code <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00
            && text[i + 1] <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (code >= 0xD800 && code <= 0xDFFF) {
            code = Replacement;
        }
        AppendUtf8(out, code);
    }
    return out;
}

std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian)
{
    std::u16string out;
    out.reserve(bytes.size() / 2 + 1);
    const int high = bigEndian ? 0 : 1;
    for (size_t at = 0; at + 1 < bytes.size(); at += 2) {
        const auto hi = static_cast<unsigned char>(bytes[at + high]);
        const auto lo = static_cast<unsigned char>(bytes[at + 1 - high]);
        out += static_cast<char16_t>(hi << 8 | lo);
    }
    if (bytes.size() % 2 != 0) out += Replacement;
    return out;
}

std::string EncodeUtf16(std::u16string_view text, bool bigEndian)
{
    std::string out(text.size() * 2, '\0');
    const int high = bigEndian ? 0 : 1;
    for (size_t i = 0; i < text.size(); ++i) {
        out[2 * i + high] = static_cast<char>(text[i] >> 8);
        out[2 * i + 1 - high] = static_cast<char>(text[i] & 0xFF);
    }
    return out;
}

}  // namespace UnicodeCodec
