/*
 * Turns a book's pages into bytes for a recovery copy and back. Header writes the magic, book
 * name, time taken and file stamp. Body writes both counters, then each page's fields, then the
 * font-name table. Parse expects header and body joined in that order and reads them in one pass
 * with Reader, rejecting short, trailing or out-of-range data.
 */
#include "recovery/RecoveryCopy.h"

#include <bit>
#include <cstring>
#include <vector>

#include "core/PageStore.h"

namespace {

constexpr char Magic[8] = {'K', 'D', 'R', 'C', 'O', 'P', 'Y', '1'};

// Numbers are kept little-endian whatever the machine, text as UTF-16 units
// in the same order, so a copy stays readable after a move between machines.
template <typename T>
void Put(std::string& out, T value)
{
    // The unsigned form makes the shift fill with zeros, so int16_t -2 becomes 0xFFFE and is
    // written as FE then FF.
    auto bits = static_cast<std::make_unsigned_t<T>>(value);
    for (size_t i = 0; i < sizeof(T); ++i) {
        out.push_back(static_cast<char>(bits & 0xFF));
        bits = static_cast<decltype(bits)>(bits >> 8);
    }
}

void PutText(std::string& out, std::u16string_view text)
{
    Put<uint32_t>(out, static_cast<uint32_t>(text.size()));
    // On a little-endian machine the units already lie in file order in memory, so they are
    // appended as raw bytes.
    if constexpr (std::endian::native == std::endian::little) {
        out.append(reinterpret_cast<const char*>(text.data()), text.size() * 2);
        return;
    }
    // Otherwise each unit is written low byte first into the space grown after the length.
    const size_t at = out.size();
    out.resize(at + text.size() * 2);
    char* place = out.data() + at;
    for (char16_t unit : text) {
        *place++ = static_cast<char>(unit & 0xFF);
        *place++ = static_cast<char>(unit >> 8);
    }
}

class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}

    template <typename T>
    bool Get(T& value)
    {
        // at_ never passes the size, so the remainder cannot wrap, and a short read fails without
        // moving at_.
        if (bytes_.size() - at_ < sizeof(T)) return false;
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i)
            bits |= static_cast<decltype(bits)>(static_cast<uint8_t>(bytes_[at_ + i])) << (8 * i);
        at_ += sizeof(T);
        value = static_cast<T>(bits);
        return true;
    }

    bool GetText(std::u16string& text)
    {
        uint32_t length = 0;
        // Counts whole units left, so an odd trailing byte is not one: with 5 bytes left, a length
        // of 3 fails since 5 / 2 = 2.
        if (!Get(length) || (bytes_.size() - at_) / 2 < length) return false;
        text.resize(length);
        for (uint32_t i = 0; i < length; ++i) {
            text[i] = static_cast<char16_t>(static_cast<uint8_t>(bytes_[at_]) |
                                            (static_cast<uint8_t>(bytes_[at_ + 1]) << 8));
            at_ += 2;
        }
        return true;
    }

    bool Skip(const char* expected, size_t size)
    {
        if (bytes_.size() - at_ < size || std::memcmp(bytes_.data() + at_, expected, size) != 0) return false;
        at_ += size;
        return true;
    }

    bool AtEnd() const { return at_ == bytes_.size(); }

private:
    // Held by reference, so the Reader must not outlive the string it reads.
    const std::string& bytes_;
    size_t at_ = 0;
};

// Packs the four flags into bits 0 to 3, so Bold with Underline gives 1 | 4 = 5, and GetPage
// unpacks the same bits.
uint8_t FontBits(const FontSpec& font)
{
    return static_cast<uint8_t>((font.Bold ? 1 : 0) | (font.Italic ? 2 : 0) | (font.Underline ? 4 : 0) |
                                (font.Strikethru ? 8 : 0));
}

// Reads one page's fields in the order Body writes them; the font name arrives only as an index,
// resolved once the table is read.
bool GetPage(Reader& in, RecoveryCopy::Page& page, uint16_t& nameIndex)
{
    uint8_t bits = 0;
    if (!in.GetText(page.Text) || !in.Get(nameIndex) || !in.Get(page.Font.Size) || !in.Get(bits) ||
        !in.Get(page.Font.Color) || !in.Get(page.Color))
        return false;
    page.Font.Bold = bits & 1;
    page.Font.Italic = bits & 2;
    page.Font.Underline = bits & 4;
    page.Font.Strikethru = bits & 8;
    return true;
}

}  // namespace

std::string RecoveryCopy::Body(const PageStore& store)
{
    std::string out;
    // Most pages hold a word or two: one allocation for a typical book.
    out.reserve(64 + static_cast<size_t>(store.PageCount) * 40);
    Put<int16_t>(out, store.PageCount);
    Put<int16_t>(out, store.CurrentPage);
    // A book's pages share a handful of font names: each is kept once, after
    // the pages, which name it by its place in that list.
    std::vector<FontName> names;
    // last holds the previous page's index, so a run of pages in one font skips the search: fonts
    // A, A, B, A give indices 0, 0, 1, 0 and the table A, B.
    uint16_t last = 0;
    for (int page = 1; page <= store.PageCount; ++page) {
        const FontSpec& font = store.PageFont(page);
        if (names.empty() || !(names[last] == font.Name)) {
            // For a new name the search stops at names.size(), which becomes its index once it is
            // pushed.
            last = 0;
            while (last < names.size() && !(names[last] == font.Name)) ++last;
            if (last == names.size()) names.push_back(font.Name);
        }
        PutText(out, store.PageText(page));
        Put<uint16_t>(out, last);
        Put<int16_t>(out, font.Size);
        Put<uint8_t>(out, FontBits(font));
        Put<int32_t>(out, font.Color);
        Put<int32_t>(out, store.PageColor(page));
    }
    Put<uint16_t>(out, static_cast<uint16_t>(names.size()));
    for (const FontName& name : names) PutText(out, name.str());
    return out;
}

std::string RecoveryCopy::Header(const std::u16string& bookName, int64_t takenAt, const FileStamp& stamp)
{
    std::string out(Magic, sizeof Magic);
    PutText(out, bookName);
    Put<int64_t>(out, takenAt);
    Put<uint8_t>(out, stamp.Exists ? 1 : 0);
    Put<int64_t>(out, stamp.Size);
    Put<int64_t>(out, stamp.ModifiedNs);
    return out;
}

std::optional<RecoveryCopy> RecoveryCopy::Parse(const std::string& bytes)
{
    Reader in(bytes);
    RecoveryCopy copy;
    uint8_t exists = 0;
    if (!in.Skip(Magic, sizeof Magic) || !in.GetText(copy.BookName) || !in.Get(copy.TakenAt) ||
        !in.Get(exists) || !in.Get(copy.BookStamp.Size) || !in.Get(copy.BookStamp.ModifiedNs) ||
        !in.Get(copy.PageCount) || !in.Get(copy.CurrentPage))
        return std::nullopt;
    copy.BookStamp.Exists = exists != 0;
    // The same bounds as the store's own, or the copy is no book.
    if (copy.PageCount < 2 || copy.PageCount > MaxPages || copy.CurrentPage < 1 ||
        copy.CurrentPage >= copy.PageCount)
        return std::nullopt;
    // The count was checked above, so the vector is never sized from unchecked bytes.
    copy.Pages.resize(static_cast<size_t>(copy.PageCount));
    // The table follows the pages, so their indices are held here until it is read.
    std::vector<uint16_t> nameOf(copy.Pages.size());
    for (size_t i = 0; i < copy.Pages.size(); ++i)
        if (!GetPage(in, copy.Pages[i], nameOf[i])) return std::nullopt;
    uint16_t count = 0;
    if (!in.Get(count)) return std::nullopt;
    std::vector<FontName> names;
    for (uint16_t i = 0; i < count; ++i) {
        std::u16string name;
        if (!in.GetText(name)) return std::nullopt;
        names.emplace_back(std::move(name));
    }
    // Bytes left over mean the data is not one whole copy.
    if (!in.AtEnd()) return std::nullopt;
    for (size_t i = 0; i < copy.Pages.size(); ++i) {
        if (nameOf[i] >= names.size()) return std::nullopt;
        copy.Pages[i].Font.Name = names[nameOf[i]];
    }
    return copy;
}

void RecoveryCopy::ApplyTo(PageStore& store) const
{
    const int count = static_cast<int>(Pages.size());
    const int before = store.PageCount;
    // A slot past the opened book still has the look ClearBook gave it.
    const FontSpec clearedFont = before < MaxPages ? store.PageFont(before + 1) : store.DefaultFont;
    const int32_t clearedColor = before < MaxPages ? store.PageColor(before + 1) : store.DefaultColor;
    for (int page = 1; page <= count; ++page) {
        const Page& from = Pages[static_cast<size_t>(page - 1)];
        store.PageText(page) = from.Text;
        store.SetPageStyle(page, from.Font, from.Color);
    }
    // Pages the store held beyond the copy are emptied: a store of 10 pages given a copy of 6
    // clears pages 7 to 10.
    for (int page = count + 1; page <= before; ++page) {
        store.PageText(page).clear();
        store.SetPageStyle(page, clearedFont, clearedColor);
    }
    store.PageCount = PageCount;
    store.CurrentPage = CurrentPage;
}
