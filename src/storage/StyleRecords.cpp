#include "storage/StyleRecords.h"

#include <array>
#include <cstdint>

#include "core/FontSpec.h"
#include "core/PageStore.h"
#include "platform/AnsiCodec.h"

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

Record EncodeFont(const FontSpec& font, AnsiCodec& codec) {
    Record r{};
    std::string name = StyleRecords::EncodeName(font.Name, codec);
    std::copy(name.begin(), name.end(), r.begin());
    PutInt(&r[15], static_cast<uint16_t>(font.Size), 2);
    PutBool(&r[17], font.Bold);
    PutBool(&r[19], font.Italic);
    PutBool(&r[21], font.Underline);
    PutBool(&r[23], font.Strikethru);
    PutInt(&r[25], static_cast<uint32_t>(font.Color), 4);
    return r;
}

FontSpec DecodeFont(const Record& r, AnsiCodec& codec) {
    FontSpec font;
    std::string_view name(reinterpret_cast<const char*>(r.data()), StyleRecords::NameLength);
    font.Name = FixedFontName(codec.Decode(name));
    font.Size = static_cast<int16_t>(GetInt(&r[15], 2));
    font.Bold = GetBool(&r[17]);
    font.Italic = GetBool(&r[19]);
    font.Underline = GetBool(&r[21]);
    font.Strikethru = GetBool(&r[23]);
    font.Color = static_cast<int32_t>(GetInt(&r[25], 4));
    return font;
}

Record ReadRecord(std::string_view file, size_t offset) {
    Record r{};
    for (size_t k = 0; k < r.size() && offset + k < file.size(); ++k)
        r[k] = static_cast<unsigned char>(file[offset + k]);
    return r;
}

size_t ColorOffset(int page) { return StyleRecords::RecordLength * (2 * page - 1); }
size_t FontOffset(int page) { return StyleRecords::RecordLength * (2 * page); }

}  // namespace

namespace StyleRecords {

std::string EncodeName(std::u16string_view name, AnsiCodec& codec) {
    std::string bytes = codec.Encode(name);
    size_t cut = 0;
    while (cut < bytes.size()) {
        size_t width = AnsiCodec::IsLeadByte(static_cast<unsigned char>(bytes[cut])) ? 2 : 1;
        if (cut + width > NameLength) break;
        cut += width;
    }
    bytes.resize(cut);
    bytes.resize(NameLength, ' ');
    return bytes;
}

void Put(std::string& file, const PageStore& store, AnsiCodec& codec) {
    const int count = store.PageCount;
    size_t needed = RecordLength * (2 * static_cast<size_t>(count) + 1);
    if (file.size() < needed) file.resize(needed, '\0');
    for (int i = 1; i <= count; ++i) {
        PutInt(reinterpret_cast<unsigned char*>(&file[ColorOffset(i)]),
               static_cast<uint32_t>(store.PageColor(i)), 4);
        Record font = EncodeFont(store.PageFont(i), codec);
        std::copy(font.begin(), font.end(), file.begin() + static_cast<std::ptrdiff_t>(FontOffset(i)));
    }
}

void Get(std::string_view file, PageStore& store, AnsiCodec& codec) {
    const int count = store.PageCount;
    for (int i = 1; i <= count; ++i) {
        Record color = ReadRecord(file, ColorOffset(i));
        store.PageColor(i) = static_cast<int32_t>(GetInt(color.data(), 4));
        store.PageFont(i) = DecodeFont(ReadRecord(file, FontOffset(i)), codec);
    }
}

}  // namespace StyleRecords
