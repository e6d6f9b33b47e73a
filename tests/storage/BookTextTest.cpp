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
    };
    for (const auto& c : cases) {
        const auto lines = BookText::SplitLines(c.text);
        EXPECT_EQ(Lines(lines.begin(), lines.end()), c.lines) << c.what;
    }
}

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
    const std::u16string tooLong[] = {ManyLines(MaxPages + 1), ManyLines(MaxPages) + u"x",
                                      ManyLines(MaxPages) + u"\r\n"};
    for (const auto& text : tooLong) {
        try {
            BookText::SplitLines(text);
            ADD_FAILURE() << "a 32767th line was accepted";
        } catch (const RunError& error) {
            EXPECT_EQ(error.Number(), 9);
        }
    }
}

}  // namespace
