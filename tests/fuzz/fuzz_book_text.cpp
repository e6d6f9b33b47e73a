// Book text files as read from disk: any bytes open, in one of the
// encodings, as at most 32766 lines (or fail with 9). Opened and saved
// without an edit, a file whose lines all end alike comes back byte for
// byte, with a line end added after a last line that had none and empty
// lines added up to the two pages every book has; after an Insert and a
// Delete, every line that was not inserted or deleted keeps its bytes.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/Book.h"
#include "core/PageStore.h"
#include "platform/MessageBox.h"
#include "platform/AnsiCodec.h"
#include "platform/RunError.h"
#include "storage/BookSource.h"
#include "storage/BookText.h"

namespace {

// The file's line ends as its units have them, counted apart from the
// program's reading: a byte-order mark names UTF-16 units of two bytes,
// anything else has one-byte units, where a code page trail byte or a UTF-8
// sequence never holds a CR or a LF.
struct Layout {
    size_t lines = 0;
    std::vector<std::string> ends;  // the bytes of each line end, in order
    size_t markLength = 0;
    size_t unit = 1;
    bool bigEndian = false;
};

// UTF-16 without a mark is told by its reader; everything else by the bytes.
Layout LayoutOf(std::string_view bytes, const BookFormat& read)
{
    Layout layout;
    const bool utf16 = read.Encoding == BookFormat::TextEncoding::Utf16LE ||
                       read.Encoding == BookFormat::TextEncoding::Utf16BE;
    if (utf16 && !read.Mark) {
        layout.unit = 2;
        layout.bigEndian = read.Encoding == BookFormat::TextEncoding::Utf16BE;
    } else if (bytes.starts_with("\xEF\xBB\xBF")) {
        layout.markLength = 3;
    } else if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        layout.markLength = 2;
        layout.unit = 2;
        layout.bigEndian = bytes[0] == '\xFE';
    }
    auto unitAt = [&](size_t at) -> unsigned {
        if (layout.unit == 1) return static_cast<unsigned char>(bytes[at]);
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return layout.bigEndian ? (a << 8 | b) : (b << 8 | a);
    };
    const size_t whole = layout.markLength + (bytes.size() - layout.markLength) / layout.unit * layout.unit;
    size_t at = layout.markLength;
    bool inLine = false;
    while (at < bytes.size()) {
        if (at >= whole) {  // a last odd byte of UTF-16
            inLine = true;
            break;
        }
        const unsigned u = unitAt(at);
        if (u == '\r' || u == '\n') {
            size_t length = layout.unit;
            if (u == '\r' && at + 2 * layout.unit <= whole && unitAt(at + layout.unit) == '\n')
                length += layout.unit;
            layout.ends.emplace_back(bytes.substr(at, length));
            ++layout.lines;
            inLine = false;
            at += length;
        } else {
            inLine = true;
            at += layout.unit;
        }
    }
    if (inLine) ++layout.lines;
    return layout;
}

// The saved lines, each with its end, after the mark: every end is lineEnd,
// found on a unit boundary.
std::vector<std::string> SavedLines(const std::string& saved, size_t start, size_t unit, const std::string& lineEnd)
{
    std::vector<std::string> lines;
    size_t lineStart = start;
    for (size_t at = start; at + lineEnd.size() <= saved.size();) {
        if (saved.compare(at, lineEnd.size(), lineEnd) == 0) {
            at += lineEnd.size();
            lines.push_back(saved.substr(lineStart, at - lineStart));
            lineStart = at;
        } else {
            at += unit;
        }
    }
    return lines;
}

// Delete asks first; the fuzzer says OK.
class OkBox : public MessageBox {
public:
    int Show(const std::u16string&, int) override { return Ok; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static OkBox box;
    static Book book(box);
    PageStore& store = book.Store;
    static AnsiCodec codec;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    BookSource source;
    try {
        source = BookSource::Read(bytes);
    } catch (const RunError& error) {
        FUZZ_CHECK(error.Number() == ErrorNumber::SubscriptOutOfRange);
        return 0;
    }
    const Layout layout = LayoutOf(bytes, source.Format);
    FUZZ_CHECK(source.LineCount() == layout.lines);

    // Opened as the program opens a book.
    store.ClearBook();
    BookText::ReadPages(store, source);
    for (int page = 1; page <= store.PageCount; ++page)
        FUZZ_CHECK(store.PageText(page).View().find_first_of(u"\r\n") == std::u16string_view::npos);

    std::u16string unholdable;
    const std::string saved = BookText::WritePages(store, source, source.Format, codec, &unholdable);
    // Nothing read from a file is a character the code page cannot hold:
    // an unchanged book is never asked about.
    FUZZ_CHECK(unholdable.empty());

    const bool endAlike = std::all_of(layout.ends.begin(), layout.ends.end(),
                                      [&](const std::string& end) { return end == layout.ends.front(); });
    if (!endAlike) return 0;
    std::string lineEnd = layout.ends.empty() ? std::string() : layout.ends.front();
    if (lineEnd.empty()) {
        // A file without a line end takes CR LF, in its own units.
        lineEnd = layout.unit == 1 ? "\r\n" : layout.bigEndian ? std::string("\0\r\0\n", 4) : std::string("\r\0\n\0", 4);
    }
    std::string expected = bytes;
    if (layout.lines > layout.ends.size()) expected += lineEnd;
    for (size_t line = layout.lines; line < 2; ++line) expected += lineEnd;
    FUZZ_CHECK(saved == expected);

    // A last odd byte of UTF-16 puts the line ends off the unit boundary.
    if ((bytes.size() - layout.markLength) % layout.unit != 0 || store.PageCount >= MaxPages) return 0;
    std::vector<std::string> lines = SavedLines(saved, layout.markLength, layout.unit, lineEnd);
    FUZZ_CHECK(lines.size() == static_cast<size_t>(store.PageCount));
    const int inserted = 1 + static_cast<int>(size % static_cast<size_t>(store.PageCount));
    FUZZ_CHECK(book.Editor.InsertPage(static_cast<int16_t>(inserted)));
    lines.insert(lines.begin() + (inserted - 1), lineEnd);
    const int deleted = 1 + static_cast<int>((size / 7) % static_cast<size_t>(store.PageCount));
    book.Editor.DeletePage(static_cast<int16_t>(deleted));
    lines.erase(lines.begin() + (deleted - 1));
    std::string edited = saved.substr(0, layout.markLength);
    for (const std::string& line : lines) edited += line;
    FUZZ_CHECK(BookText::WritePages(store, source, source.Format, codec) == edited);
    return 0;
}
