#include "platform/AnsiCodec.h"

#include <bit>
#include <algorithm>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/CodePageTable.h"

namespace {

constexpr const char* Utf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t Replacement = u'\uFFFD';

iconv_t OpenConverter(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no converter from ") + from + " to " + to);
    return cd;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Japanese input methods on Linux type U+301C; the code page holds the wave
// dash only as the full-width tilde, which is what the platform's own input
// produced for the same key.
char16_t Substitute(char16_t c) { return c == u'\u301C' ? u'\uFF5E' : c; }

// Single bytes the code page leaves undefined, which Windows nevertheless
// reads as these characters and writes back as the same bytes. Books made
// there hold them, and a save must not turn them into "?".
struct KeptByte {
    unsigned char byte;
    char16_t character;
};
constexpr KeptByte KeptBytes[] = {
    {0x80, u'\u0080'}, {0xA0, u'\uF8F0'}, {0xFD, u'\uF8F1'}, {0xFE, u'\uF8F2'}, {0xFF, u'\uF8F3'},
};


std::optional<char> KeptByteOf(char16_t character) {
    for (const KeptByte& kept : KeptBytes)
        if (kept.character == character) return static_cast<char>(kept.byte);
    if (character >= AnsiCodec::StrayByteBase + 0x80 && character <= AnsiCodec::StrayByteBase + 0xFF)
        return static_cast<char>(character - AnsiCodec::StrayByteBase);
    return std::nullopt;
}

}  // namespace

// Bytes that no table defines come back as themselves: users' books hold
// them (a name cut inside a character, a file damaged in transfer), and an
// open and a save must not change what the user never touched.
char16_t AnsiCodec::KeptCharacter(unsigned char byte) {
    for (const KeptByte& kept : KeptBytes)
        if (kept.byte == byte) return kept.character;
    return byte >= 0x80 ? static_cast<char16_t>(StrayByteBase + byte) : Replacement;
}

AnsiCodec::AnsiCodec() : table_(CodePageTable::Get()) {}

AnsiCodec::~AnsiCodec() {
    if (toAnsi_ != reinterpret_cast<iconv_t>(-1)) iconv_close(toAnsi_);
}

std::string AnsiCodec::Encode(std::u16string_view text, std::u16string* unholdable) {
    std::string out;
    if (text.find(u'\u301C') == std::u16string_view::npos) {
        EncodeUnits(text, out, unholdable);
        return out;
    }
    std::u16string units(text);
    for (char16_t& c : units) c = Substitute(c);
    EncodeUnits(units, out, unholdable);
    return out;
}

// Converts straight into out: no character of the code page takes more than
// two bytes, so one call does the whole text unless something cannot convert.
void AnsiCodec::EncodeUnits(std::u16string_view text, std::string& out, std::u16string* unholdable) {
    if (toAnsi_ == reinterpret_cast<iconv_t>(-1)) toAnsi_ = OpenConverter(CodePage, Utf16);
    iconv(toAnsi_, nullptr, nullptr, nullptr, nullptr);
    out.resize(text.size() * 2);
    auto* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
    size_t inLeft = text.size() * sizeof(char16_t);
    char* dst = out.data();
    size_t dstLeft = out.size();
    while (inLeft > 0) {
        size_t rc = iconv(toAnsi_, &in, &inLeft, &dst, &dstLeft);
        if (rc != static_cast<size_t>(-1)) break;
        // Unmappable or broken input: one "?" for the character, a surrogate
        // pair counting as one character.
        const auto* unit = reinterpret_cast<const char16_t*>(in);
        const std::optional<char> kept = KeptByteOf(unit[0]);
        *dst++ = kept.value_or('?');
        --dstLeft;
        size_t skip = 1;
        if (inLeft >= 4 && IsHighSurrogate(unit[0]) && IsLowSurrogate(unit[1])) skip = 2;
        if (!kept && unholdable) unholdable->append(unit, skip);
        skip = std::min(skip * sizeof(char16_t), inLeft);
        in += skip;
        inLeft -= skip;
    }
    out.resize(out.size() - dstLeft);
}

std::u16string AnsiCodec::Decode(std::string_view bytes) {
    std::u16string out;
    Decode(bytes, out);
    return out;
}

void AnsiCodec::Decode(std::string_view bytes, std::u16string& out) const {
    table_.Decode(bytes, out);
}

std::string ToAnsi(std::u16string_view text) {
    AnsiCodec codec;
    return codec.Encode(text);
}

std::u16string FromAnsi(std::string_view bytes) {
    AnsiCodec codec;
    return codec.Decode(bytes);
}
