/*
 * Checks that BookText splits UTF-16 text and raw bytes into the same lines, with CR, LF and CR LF
 * each ending one line and a final end adding no empty line. It also checks that a book of more
 * than MaxPages lines raises RunError number 9.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PageStore.h"
#include "platform/RunError.h"
#include "storage/BookText.h"

namespace {

TEST(BookText, LineEnds)
{
    using Lines = std::vector<std::u16string>;
    // Each case carries its own description, so a failed expectation names the text that broke.
    const struct {
        const char* what;
        std::u16string text;
        Lines lines;
    } cases[] = {
        {"empty file", u"", {}},
        {"one line", u"a\r\n", {u"a"}},
        {"CR alone ends a line", u"a\rb\r", {u"a", u"b"}},
        {"LF alone ends a line", u"a\nb\nc", {u"a", u"b", u"c"}},
        {"last line without an end", u"a\r\nb", {u"a", u"b"}},
        {"empty lines", u"\r\n\r\n", {u"", u""}},
        {"CR before CR LF", u"a\r\r\n", {u"a", u""}},
        {"LF after CR LF ends an empty line", u"a\r\n\nb\r\n", {u"a", u"", u"b"}},
        {"LF before CR", u"a\n\rb", {u"a", u"", u"b"}},
        {"each end in turn", u"ab\rc\nd\r\ne\n\nf\rg", {u"ab", u"c", u"d", u"e", u"", u"f", u"g"}},
        {"LF lines, then CR lines", u"a\nb\nc\rd\re", {u"a", u"b", u"c", u"d", u"e"}},
    };
    for (const auto& c : cases) {
        const auto lines = BookText::SplitLines(c.text);
        EXPECT_EQ(Lines(lines.begin(), lines.end()), c.lines) << c.what;
        // The bytes of a file in the code page or UTF-8 split the same way.
        const std::string bytes(c.text.begin(), c.text.end());
        Lines byteLines;
        // FindLines gives start and length spans into the byte string instead of copies, so each
        // line is cut out with substr and widened back for the comparison.
        for (const BookText::LineSpan& span : BookText::FindLines(bytes)) {
            const std::string line = bytes.substr(span.Start, span.Length);
            byteLines.emplace_back(line.begin(), line.end());
        }
        EXPECT_EQ(byteLines, c.lines) << c.what << " (bytes)";
    }
}

// Builds count lines of one non-ASCII character each, every one followed by end, so the line count
// equals count whichever end is used.
std::u16string ManyLines(int count, std::u16string_view end = u"\r\n")
{
    std::u16string text;
    for (int i = 0; i < count; ++i) {
        text += u"語";
        text += end;
    }
    return text;
}

TEST(BookText, HoldsAtMostAFullBook)
{
    EXPECT_EQ(BookText::SplitLines(ManyLines(MaxPages)).size(), static_cast<size_t>(MaxPages));
    EXPECT_EQ(BookText::SplitLines(ManyLines(MaxPages, u"\r")).size(), static_cast<size_t>(MaxPages));
    EXPECT_EQ(BookText::SplitLines(ManyLines(MaxPages, u"\n")).size(), static_cast<size_t>(MaxPages));
    // Three ways past the limit: one more full line, an extra line with no end, and an extra empty
    // line made by a second CR LF after the last full line.
    const std::u16string tooLong[] = {ManyLines(MaxPages + 1), ManyLines(MaxPages) + u"x",
                                      ManyLines(MaxPages) + u"\r\n"};
    for (const auto& text : tooLong) {
        try {
            BookText::SplitLines(text);
            ADD_FAILURE() << "a 32767th line was accepted";
        } catch (const RunError& error) {
            // Too many lines must raise RunError number 9 rather than return a shortened result.
            EXPECT_EQ(error.Number(), 9);
        }
    }
}

}  // namespace
