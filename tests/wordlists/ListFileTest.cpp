/*
 * Tests ListFile, whose Read decodes bytes before parsing and records in CodePage whether
 * AnsiCodec's code page was used. Plain UTF-8 and UTF-16 with a mark are both read without it.
 * Pages turns leaves into a BookSource of alternating word and meaning lines. Message builds the
 * Japanese summary of rows read and odd lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/AnsiCodec.h"
#include "platform/RunError.h"
#include "platform/UnicodeCodec.h"
#include "wordlists/ListFile.h"

namespace {

// Prefixes the little-endian byte-order mark that Read relies on to choose UTF-16.
std::string Utf16LE(std::u16string_view text)
{
    return "\xFF\xFE" + UnicodeCodec::EncodeUtf16(text, false);
}

TEST(ListFileEncodings, ShiftJisTsvOpensAsLeaves)
{
    AnsiCodec codec;
    const std::string bytes = codec.Encode(u"りんご\tapple\r\n勉強する\tto study\r\n");
    const ListContent content = ListFile::Read(ListKind::Tsv, bytes, codec, nullptr);
    const std::vector<ListLeaf> expected = {{u"りんご", u"apple"}, {u"勉強する", u"to study"}};
    EXPECT_EQ(content.Leaves, expected);
    // Only text that went through the code page sets CodePage; the next two tests expect false.
    EXPECT_TRUE(content.CodePage);
}

TEST(ListFileEncodings, Utf16CsvFromASpreadsheetOpensAsLeaves)
{
    AnsiCodec codec;
    const std::string bytes = Utf16LE(u"\"사과, 능금\",apple\r\ncafé,🍵 tea\r\n");
    const ListContent content = ListFile::Read(ListKind::Csv, bytes, codec, nullptr);
    const std::vector<ListLeaf> expected = {{u"사과, 능금", u"apple"}, {u"café", u"🍵 tea"}};
    EXPECT_EQ(content.Leaves, expected);
    EXPECT_FALSE(content.CodePage);
}

TEST(ListFileEncodings, Utf8WithoutMarkKeepsEveryScript)
{
    AnsiCodec codec;
    const ListContent content = ListFile::Read(ListKind::Tsv, "naïve\t천진한\n", codec, nullptr);
    ASSERT_EQ(content.Leaves.size(), 1u);
    EXPECT_EQ(content.Leaves[0].Meaning, u"천진한");
    EXPECT_FALSE(content.CodePage);
}

// Each leaf gives two lines, so an empty meaning still fills its own line.
TEST(ListFilePages, LeavesBecomeOddAndEvenPages)
{
    ListContent content;
    content.Leaves = {{u"cat", u"ネコ"}, {u"alone", u""}};
    const BookSource source = ListFile::Pages(content);
    ASSERT_EQ(source.LineCount(), 4u);
    EXPECT_EQ(source.Line(0), u"cat");
    EXPECT_EQ(source.Line(1), u"ネコ");
    EXPECT_EQ(source.Line(2), u"alone");
    EXPECT_EQ(source.Line(3), u"");
    // Read from anything but the code page, the book is saved as UTF-8.
    EXPECT_EQ(source.Format.Encoding, BookFormat::TextEncoding::Utf8);
}

TEST(ListFilePages, MoreLeavesThanABookHoldsFailAsSuchABook)
{
    ListContent content;
    // 16384 leaves need 32768 pages, one more than the largest int16_t, and Pages is expected to
    // throw RunError number 9.
    content.Leaves.resize(16384);
    try {
        ListFile::Pages(content);
        FAIL() << "no failure";
    } catch (const RunError& error) {
        EXPECT_EQ(error.Number(), 9);
    }
}

TEST(ListFileMessage, NamesTheOddLines)
{
    ListContent content;
    content.Leaves.resize(120);
    // With no odd rows the message is empty, however many leaves there are.
    EXPECT_EQ(ListFile::Message(content), u"");
    content.Odd = {{3, OddRow::Reason::OneColumn}, {57, OddRow::Reason::OneColumn}};
    // Lines with the same reason are joined by "、" and different reasons are split by "。", in the
    // order the odd rows were given.
    EXPECT_EQ(ListFile::Message(content), u"120 行を読み込みました（3 行目、57 行目は列が 1 つです）");
    content.Odd.push_back({80, OddRow::Reason::OpenQuote});
    EXPECT_EQ(ListFile::Message(content),
              u"120 行を読み込みました（3 行目、57 行目は列が 1 つです。80 行目は引用符が閉じていません）");
}

TEST(ListFileMessage, CountsWhatItDoesNotName)
{
    ListContent content;
    content.Leaves.resize(30);
    // Thirteen odd lines: the first ten are named and the other three are only counted as "ほか 3
    // 行".
    for (size_t line = 1; line <= 13; ++line) content.Odd.push_back({line, OddRow::Reason::OneColumn});
    EXPECT_EQ(ListFile::Message(content),
              u"30 行を読み込みました（1 行目、2 行目、3 行目、4 行目、5 行目、6 行目、7 行目、8 行目、9 行目、"
              u"10 行目 ほか 3 行は列が 1 つです）");
}

}  // namespace
