// Book text files as read from disk: any bytes open, in one of the
// encodings, as at most 32766 lines (or fail with 9). Opened and saved
// without an edit, a file whose lines all end alike comes back byte for
// byte, with a line end added after a last line that had none and empty
// lines added up to the two pages every book has.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/PageStore.h"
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

Layout LayoutOf(std::string_view bytes)
{
    Layout layout;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PageStore store;
    static AnsiCodec codec;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const Layout layout = LayoutOf(bytes);

    BookSource source;
    try {
        source = BookSource::Read(bytes, codec);
    } catch (const RunError& error) {
        FUZZ_CHECK(error.Number() == ErrorNumber::SubscriptOutOfRange);
        FUZZ_CHECK(layout.lines > static_cast<size_t>(MaxPages));
        return 0;
    }
    FUZZ_CHECK(source.LineCount() == layout.lines);

    // Opened as the program opens a book.
    const size_t count = std::max<size_t>(source.LineCount(), 2);
    for (size_t i = 0; i < count; ++i) {
        store.PageText(static_cast<int>(i + 1)).assign(i < source.LineCount() ? source.Line(i) : std::u16string_view());
        FUZZ_CHECK(store.PageText(static_cast<int>(i + 1)).find_first_of(u"\r\n") == std::u16string::npos);
    }
    store.PageCount = static_cast<int16_t>(count);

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
    return 0;
}
