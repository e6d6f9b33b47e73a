// Word lists as read from disk: any bytes open, as a tab- or
// comma-separated list, without a crash, and every row becomes a leaf. A
// row is a line that is neither blank nor a header line at the top; quotes
// can join lines into one row, never split one into two. No leaf holds a
// line break, and only rows named odd lack a meaning.
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "platform/AnsiCodec.h"
#include "platform/RunError.h"
#include "wordlists/DelimitedList.h"
#include "wordlists/ListFile.h"
#include "wordlists/ListKind.h"

namespace {

struct Lines {
    size_t rows = 0;
    size_t total = 0;
};

// Counted apart from the reader: CR LF, CR and LF each end a line.
Lines Count(std::u16string_view text)
{
    Lines lines;
    bool header = true;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = start;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        const std::u16string_view line = text.substr(start, end - start);
        ++lines.total;
        header = header && ListKinds::IsHeaderLine(line);
        if (!header && !line.empty()) ++lines.rows;
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return lines;
}

void Check(std::u16string_view text, ListKind kind)
{
    const ListContent content = DelimitedList::Read(text, kind);
    const Lines lines = Count(text);
    if (text.find(u'"') == std::u16string_view::npos) {
        FUZZ_CHECK(content.Leaves.size() == lines.rows);
    } else {
        FUZZ_CHECK(content.Leaves.size() <= lines.rows);
        FUZZ_CHECK((content.Leaves.size() == 0) == (lines.rows == 0));
    }
    size_t lastLine = 0;
    for (const OddRow& row : content.Odd) {
        FUZZ_CHECK(row.Line > lastLine && row.Line <= lines.total);
        lastLine = row.Line;
    }
    size_t withoutMeaning = 0;
    for (const ListLeaf& leaf : content.Leaves) {
        for (const std::u16string* page : {&leaf.Word, &leaf.Meaning}) {
            FUZZ_CHECK(page->find_first_of(u"\r\n") == std::u16string::npos);
        }
        if (leaf.Meaning.empty()) ++withoutMeaning;
    }
    FUZZ_CHECK(content.Odd.size() <= withoutMeaning);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const ListKind kind = (data[0] & 1) ? ListKind::Csv : ListKind::Tsv;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The reader on text as the bytes spell it, one unit a byte.
    Check(std::u16string(bytes.begin(), bytes.end()), kind);

    // The whole way from the file's bytes to the book's lines.
    static AnsiCodec codec;
    const ListContent content = ListFile::Read(kind, bytes, codec, nullptr);
    FUZZ_CHECK(ListFile::Message(content).empty() == content.Odd.empty());
    try {
        const BookSource source = ListFile::Pages(content);
        FUZZ_CHECK(source.LineCount() == 2 * content.Leaves.size());
    } catch (const RunError& error) {
        FUZZ_CHECK(error.Number() == 9);
    }
    return 0;
}
