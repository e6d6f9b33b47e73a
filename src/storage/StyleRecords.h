#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class AnsiCodec;
class FontFamilies;
class PageStore;
struct FontSpec;

// The page style file's bytes: 29-byte records, record 2i holding page i's
// background colour in its first 4 bytes, record 2i + 1 its font. Record 1
// and bytes 4 to 28 of a colour record are never touched.
namespace StyleRecords {

inline constexpr size_t RecordLength = 29;
inline constexpr size_t NameLength = 15;

// The font name as 15 bytes of the code page: blanks added, or cut, and a
// double-byte character that the cut would halve is replaced by a blank. A
// name the code page cannot hold goes by its family's Latin name.
std::string EncodeName(std::u16string_view name, AnsiCodec& codec, FontFamilies* families = nullptr);

// Writes pages 1 to PageCount into file, growing it with zero bytes where it
// is too short; bytes past the book's records stay as they are, and so do
// the bytes of a font name that still reads as the page's font name.
void Put(std::string& file, const PageStore& store, AnsiCodec& codec, FontFamilies* families = nullptr);

// Reads pages 1 to PageCount; bytes past the end of file read as zero.
void Get(std::string_view file, PageStore& store, AnsiCodec& codec);

}  // namespace StyleRecords
