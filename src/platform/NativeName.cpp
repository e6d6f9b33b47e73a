#include "platform/NativeName.h"

#include "platform/AnsiCodec.h"

namespace {

// A byte that is no part of UTF-8 is held as the lone low surrogate
// U+DC80 + (byte - 0x80). No text holds lone surrogates, and UTF-8 never
// needs such a byte below 0x80, so every name comes back byte for byte.
constexpr char32_t EscapeBase = 0xDC00;


void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void AppendUtf16(std::u16string& out, char32_t c) {
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

// Length of the UTF-8 sequence starting at i and its code point, or 0.
size_t DecodeOne(std::string_view s, size_t i, char32_t& c) {
    auto b = static_cast<unsigned char>(s[i]);
    size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
    for (size_t k = 1; k < n; ++k) {
        auto t = static_cast<unsigned char>(s[i + k]);
        if ((t & 0xC0) != 0x80) return 0;
        c = (c << 6) | (t & 0x3F);
    }
    static constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < least[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

}  // namespace

bool IsEscapedByte(char32_t unit) { return unit >= EscapeBase + 0x80 && unit <= EscapeBase + 0xFF; }

std::string NativeName(std::u16string_view name) {
    std::string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size(); ++i) {
        char32_t c = name[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < name.size() && name[i + 1] >= 0xDC00 &&
            name[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (name[i + 1] - 0xDC00);
            ++i;
        } else if (IsEscapedByte(c)) {
            out.push_back(static_cast<char>(c - EscapeBase));
            continue;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        AppendUtf8(out, c);
    }
    return out;
}

std::u16string FromNativeName(std::string_view name) {
    std::u16string out;
    out.reserve(name.size());
    for (size_t i = 0; i < name.size();) {
        char32_t c = 0;
        size_t n = DecodeOne(name, i, c);
        if (n == 0) {
            out.push_back(static_cast<char16_t>(EscapeBase + static_cast<unsigned char>(name[i])));
            ++i;
        } else {
            AppendUtf16(out, c);
            i += n;
        }
    }
    return out;
}

std::u16string ReadableName(std::u16string_view name) {
    bool escaped = false;
    for (char16_t unit : name) escaped = escaped || IsEscapedByte(unit);
    if (!escaped) return std::u16string(name);
    const std::string bytes = NativeName(name);
    std::u16string out;
    AnsiCodec codec;
    for (size_t i = 0; i < bytes.size();) {
        char32_t c = 0;
        size_t n = DecodeOne(bytes, i, c);
        if (n != 0) {
            AppendUtf16(out, c);
            i += n;
            continue;
        }
        // A double-byte character's second byte may be ASCII ("\x92\x50").
        auto trail = i + 1 < bytes.size() ? static_cast<unsigned char>(bytes[i + 1]) : 0;
        bool pair = AnsiCodec::IsLeadByte(static_cast<unsigned char>(bytes[i])) && trail >= 0x40 && trail != 0x7F &&
                    trail <= 0xFC;
        size_t width = pair ? 2 : 1;
        // A byte that starts no character of the code page is kept as a
        // private-use character, which would show as nothing at all.
        for (char16_t unit : codec.Decode(std::string_view(bytes).substr(i, width)))
            out += unit >= 0xF780 && unit <= 0xF7FF ? u'\uFFFD' : unit;
        i += width;
    }
    return out;
}
