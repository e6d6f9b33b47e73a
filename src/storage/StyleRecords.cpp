#include "storage/StyleRecords.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdint>
#include <unordered_map>

#include "core/FontRecord.h"
#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "storage/StoredFontName.h"

namespace {

using Record = std::array<unsigned char, StyleRecords::RecordLength>;

void PutInt(unsigned char* at, uint32_t value, int bytes) {
    for (int k = 0; k < bytes; ++k) at[k] = static_cast<unsigned char>(value >> (8 * k));
}

uint32_t GetInt(const unsigned char* at, int bytes) {
    uint32_t value = 0;
    for (int k = 0; k < bytes; ++k) value |= static_cast<uint32_t>(at[k]) << (8 * k);
    return value;
}

void PutBool(unsigned char* at, bool value) { PutInt(at, value ? 0xFFFF : 0, 2); }
bool GetBool(const unsigned char* at) { return GetInt(at, 2) != 0; }

// A book uses a handful of font names on thousands of pages; converting each
// name once keeps the code page conversion out of the per-page cost.
class NameCache {
public:
    explicit NameCache(AnsiCodec& codec, FontFamilies* families = nullptr)
        : codec_(codec), families_(families) {}

    const std::string& Encode(const std::u16string& name) {
        auto found = encoded_.find(name);
        if (found == encoded_.end())
            found = encoded_.emplace(name, StyleRecords::EncodeName(name, codec_, families_)).first;
        return found->second;
    }
    const FontName& Decode(std::string_view bytes) {
        if (lastDecoded_ && lastDecoded_->first == bytes) return lastDecoded_->second;
        auto found = decoded_.find(std::string(bytes));
        if (found == decoded_.end())
            found = decoded_.emplace(std::string(bytes), FixedFontName(codec_.Decode(bytes))).first;
        lastDecoded_ = &*found;
        return found->second;
    }

private:
    AnsiCodec& codec_;
    FontFamilies* families_;
    std::unordered_map<std::u16string, std::string> encoded_;
    std::unordered_map<std::string, FontName> decoded_;
    const std::pair<const std::string, FontName>* lastDecoded_ = nullptr;
};

Record EncodeFont(const FontSpec& font, NameCache& names) {
    Record r{};
    const std::string& name = names.Encode(font.Name);
    std::copy(name.begin(), name.end(), r.begin());
    PutInt(&r[15], static_cast<uint16_t>(font.Size), 2);
    PutBool(&r[17], font.Bold);
    PutBool(&r[19], font.Italic);
    PutBool(&r[21], font.Underline);
    PutBool(&r[23], font.Strikethru);
    PutInt(&r[25], static_cast<uint32_t>(font.Color), 4);
    return r;
}

// Pages of one font share its name.
void DecodeFont(const Record& r, NameCache& names, FontSpec& font) {
    std::string_view name(reinterpret_cast<const char*>(r.data()), StyleRecords::NameLength);
    const FontName& decoded = names.Decode(name);
    // Most slots already hold this name's text; keeping theirs saves
    // thousands of updates of a shared count.
    if (!(font.Name == decoded)) {
        font.Name = decoded;
    }
    font.Size = static_cast<int16_t>(GetInt(&r[15], 2));
    font.Bold = GetBool(&r[17]);
    font.Italic = GetBool(&r[19]);
    font.Underline = GetBool(&r[21]);
    font.Strikethru = GetBool(&r[23]);
    font.Color = static_cast<int32_t>(GetInt(&r[25], 4));
}

// Bytes past the end of the file read as zero.
Record ReadRecord(std::string_view file, size_t offset) {
    Record r{};
    if (offset < file.size())
        std::memcpy(r.data(), file.data() + offset, std::min(r.size(), file.size() - offset));
    return r;
}

size_t ColorOffset(int page) { return StyleRecords::RecordLength * (2 * page - 1); }
size_t FontOffset(int page) { return StyleRecords::RecordLength * (2 * page); }

}  // namespace

namespace StyleRecords {

// Character by character, so that a byte kept from a name cut after a lead
// byte counts as the one byte it is and comes back where it stood.
std::string EncodeName(std::u16string_view name, AnsiCodec& codec, FontFamilies* families) {
    const std::u16string stored = StoredFontName(name, codec, families);
    std::string bytes;
    for (size_t at = 0; at < stored.size();) {
        const bool pair = at + 1 < stored.size() && stored[at] >= 0xD800 && stored[at] <= 0xDBFF;
        const size_t width = pair ? 2 : 1;
        const std::string character = codec.Encode(std::u16string_view(stored).substr(at, width));
        if (bytes.size() + character.size() > NameLength) break;
        bytes += character;
        at += width;
    }
    bytes.resize(NameLength, ' ');
    return bytes;
}

void Put(std::string& file, const PageStore& store, AnsiCodec& codec, FontFamilies* families) {
    const int count = store.PageCount;
    NameCache names(codec, families);
    size_t needed = RecordLength * (2 * static_cast<size_t>(count) + 1);
    if (file.size() < needed) file.resize(needed, '\0');
    for (int i = 1; i <= count; ++i) {
        PutInt(reinterpret_cast<unsigned char*>(&file[ColorOffset(i)]),
               static_cast<uint32_t>(store.PageColor(i)), 4);
        Record font = EncodeFont(store.PageFont(i), names);
        // A name that still reads as the page's font keeps the bytes it has:
        // a name cut after a lead byte, or a character of two codes, stays
        // as it was written.
        const std::string_view kept(file.data() + FontOffset(i), NameLength);
        if (names.Decode(kept) == store.PageFont(i).Name) std::copy(kept.begin(), kept.end(), font.begin());
        std::copy(font.begin(), font.end(), file.begin() + static_cast<std::ptrdiff_t>(FontOffset(i)));
    }
}

void Get(std::string_view file, PageStore& store, AnsiCodec& codec) {
    const int count = store.PageCount;
    NameCache names(codec);
    FontSpec font;
    for (int i = 1; i <= count; ++i) {
        Record color = ReadRecord(file, ColorOffset(i));
        DecodeFont(ReadRecord(file, FontOffset(i)), names, font);
        store.SetPageStyle(i, font, static_cast<int32_t>(GetInt(color.data(), 4)));
    }
}

}  // namespace StyleRecords
