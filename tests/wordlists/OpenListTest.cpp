/*
 * Tests opening word lists through the book commands. A list opens as a new book with pages
 * alternating word and meaning, named with a free ".txt" name beside the list, and saving writes
 * that book but never the list. A round trip checks that pages written by ListWriters as TSV or
 * CSV and opened again match the originals. A last test pins down each writer's exact bytes.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "storage/BookCommandsFixture.h"
#include "wordlists/ListWriters.h"

namespace {

using OpenListTest = BookCommandsFixture;

// Truncates each code unit to a char only to make the message printable in a failure.
std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST_F(OpenListTest, ListOpensAsANewBookNamedAfterItAndIsNeverWritten)
{
    const std::string list = "cat\tネコ\nalone\ndog\t犬\n";
    folder.Write("words.tsv", list);
    dialog.ChosenFileName = folder.File("words.tsv");
    commands.OpenBook();

    // Three rows become six pages, and the lone "alone" gets an empty page 4 for its meaning.
    EXPECT_EQ(book.Store.PageCount, 6);
    EXPECT_EQ(book.Store.PageText(1), u"cat");
    EXPECT_EQ(book.Store.PageText(2), u"ネコ");
    EXPECT_EQ(book.Store.PageText(3), u"alone");
    EXPECT_EQ(book.Store.PageText(4), u"");
    EXPECT_EQ(book.Store.PageText(6), u"犬");
    EXPECT_EQ(bookFile.FileName(), folder.File("words.txt"));
    EXPECT_EQ(LastMessage(), u"3 行を読み込みました（2 行目は列が 1 つです）");

    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("words.tsv"), list);
    EXPECT_EQ(folder.Read("words.txt"), "cat\nネコ\nalone\n\ndog\n犬\n");
    EXPECT_TRUE(folder.Exists("words.kdt"));
}

TEST_F(OpenListTest, ABookOfTheListsNameIsNotReplaced)
{
    folder.Write("notes.txt", "#separator:tab\n#html:false\nHund\tdog\n");
    folder.Write("words.txt", "yesterday's book\r\n");
    folder.Write("words.csv", "Haus,house\n");

    OpenWithoutDialog("words.csv");
    EXPECT_EQ(book.Store.PageText(1), u"Haus");
    // "words.txt" already exists, so the new book takes "words (2).txt" and no message box is
    // shown.
    EXPECT_EQ(bookFile.FileName(), folder.File("words (2).txt"));
    EXPECT_TRUE(messages.Boxes.empty());

    // A list read by its header lines has the book's own extension.
    commands.OpenFile(folder.File("notes.txt"));
    EXPECT_EQ(book.Store.PageText(2), u"dog");
    // notes.txt was recognised by its header, and since the book would take that very name it also
    // moves to "(2)".
    EXPECT_EQ(bookFile.FileName(), folder.File("notes (2).txt"));
    ASSERT_TRUE(commands.SaveBook(false));
    EXPECT_EQ(folder.Read("notes.txt"), "#separator:tab\n#html:false\nHund\tdog\n");
    EXPECT_EQ(folder.Read("words.txt"), "yesterday's book\r\n");
    EXPECT_TRUE(folder.Exists("notes (2).txt"));
}

struct TripCase {
    const char* name;
    const char* file;
    std::string (*write)(const std::vector<ListLeaf>&);
};

void PrintTo(const TripCase& c, std::ostream* out) { *out << c.name; }

class ListRoundTrip : public BookCommandsFixture, public ::testing::WithParamInterface<TripCase> {};

TEST_P(ListRoundTrip, BookThroughTheListGivesTheSamePages)
{
    // The pages cover commas, doubled quotes, a leading "#", empty pages, non-BMP characters and
    // an embedded tab.
    const std::vector<std::u16string> pages = {
        u"cat",  u"ネコ",          u"a, b",          u"say \"hi\", twice",     u"\"quoted\"", u"#hashtag",
        u"",     u"meaning alone", u"word alone",    u"",                      u"사과 🍎",    u"café naïve",
        u"tab\tinside", u"after"};
    book.Store.PageCount = static_cast<int16_t>(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) book.Store.PageText(static_cast<int>(i + 1)) = pages[i];
    book.Flags.BookEdited = false;

    folder.Write(GetParam().file, GetParam().write(ListWriters::LeavesOf(book.Store)));
    // Clearing first ensures the compared pages can only have come from the written file.
    book.Store.ClearBook();
    commands.OpenFile(folder.File(GetParam().file));

    ASSERT_TRUE(messages.Boxes.empty()) << Narrow(LastMessage());
    ASSERT_EQ(book.Store.PageCount, static_cast<int16_t>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) {
        std::u16string expected = pages[i];
        // A tab inside a page cannot survive as a field, so it is expected back as a single space.
        if (expected == u"tab\tinside") expected = u"tab inside";
        EXPECT_EQ(book.Store.PageText(static_cast<int>(i + 1)), expected) << "page " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Formats, ListRoundTrip,
                         ::testing::Values(TripCase{"Tsv", "trip.tsv", ListWriters::Tsv},
                                           TripCase{"Csv", "trip.csv", ListWriters::Csv}),
                         [](const ::testing::TestParamInfo<TripCase>& info) { return std::string(info.param.name); });

TEST(ListWritersFormat, TsvCarriesTheHeaderAndCsvTheMark)
{
    const std::vector<ListLeaf> leaves = {{u"a,b", u"c"}};
    EXPECT_EQ(ListWriters::Tsv(leaves), "#separator:tab\n#html:false\na,b\tc\n");
    // TSV writes header lines with LF endings and leaves the comma unquoted. CSV writes a UTF-8
    // mark, quotes the field holding a comma and ends rows with CRLF.
    EXPECT_EQ(ListWriters::Csv(leaves), "\xEF\xBB\xBF\"a,b\",c\r\n");
}

}  // namespace
