/*
 * Checks KvtmlFile both ways. A book written as KVTML and opened through the book commands comes
 * back page for page. Read turns entries into leaves, taking the first two translations of each
 * entry and reporting the entries it cannot fully use as odd rows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menus/KvtmlFile.h"
#include "storage/BookCommandsFixture.h"
#include "wordlists/ListWriters.h"

namespace {

using KvtmlBookTest = BookCommandsFixture;

TEST_F(KvtmlBookTest, BookThroughKvtmlGivesTheSamePages)
{
    // The pages mix markup characters, both kinds of quote, an empty page, a character outside the
    // BMP and an accent, and each must survive the round trip through XML.
    const std::vector<std::u16string> pages = {u"cat", u"ネコ", u"<b>&amp;</b>", u"say \"hi\", 'x'",
                                               u"", u"meaning alone", u"사과 🍎", u"café"};
    book.Store.PageCount = static_cast<int16_t>(pages.size());
    for (size_t i = 0; i < pages.size(); ++i) book.Store.PageText(static_cast<int>(i + 1)) = pages[i];
    KvtmlFile kvtml;
    commands.Kvtml = &kvtml;

    folder.Write("trip.kvtml", kvtml.Write(ListWriters::LeavesOf(book.Store), u"trip"));
    // With the book cleared first, every page in the result must come from the file.
    book.Store.ClearBook();
    commands.OpenFile(folder.File("trip.kvtml"));

    EXPECT_TRUE(messages.Boxes.empty());
    ASSERT_EQ(book.Store.PageCount, static_cast<int16_t>(pages.size()));
    for (size_t i = 0; i < pages.size(); ++i) EXPECT_EQ(book.Store.PageText(static_cast<int>(i + 1)), pages[i]);
    // The opened book takes the name of the KVTML file, with .txt in place of .kvtml.
    EXPECT_EQ(bookFile.FileName(), folder.File("trip.txt"));
}

TEST(KvtmlFileRead, FirstTwoTranslationsOfEachEntry)
{
    const std::string xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<kvtml version="2.0">
 <entries>
  <entry id="0">
   <translation id="0"><text>Haus</text><comment>n</comment></translation>
   <translation id="1"><text>house,
home</text></translation>
   <translation id="2"><text>maison</text></translation>
  </entry>
  <entry id="1">
   <translation id="0"><text>allein</text></translation>
  </entry>
 </entries>
 <lessons><container><name>L</name><entry id="0"/><entry id="1"/></container></lessons>
</kvtml>
)";
    const ListContent content = KvtmlFile().Read(xml);
    // The third translation and the comment are dropped, and the line break inside the second text
    // becomes a space after the comma.
    const std::vector<ListLeaf> expected = {{u"Haus", u"house, home"}, {u"allein", u""}};
    EXPECT_EQ(content.Leaves, expected);
    const std::vector<OddRow> odd = {{10, OddRow::Reason::OneColumn}};
    EXPECT_EQ(content.Odd, odd);
}

TEST(KvtmlFileRead, BrokenXmlKeepsTheEntriesBeforeTheBreak)
{
    const std::string xml = "<kvtml version=\"2.0\"><entries>\n"
                            "<entry id=\"0\"><translation id=\"0\"><text>a</text></translation>"
                            "<translation id=\"1\"><text>b</text></translation></entry>\n"
                            "<entry id=\"1\"><translation id=\"0\"><text>c</tex";
    const ListContent content = KvtmlFile().Read(xml);
    // Only the first, complete entry is required; the read may keep or drop the entry cut off
    // mid-tag, but its last odd row must say Unreadable.
    ASSERT_GE(content.Leaves.size(), 1u);
    EXPECT_EQ(content.Leaves[0], (ListLeaf{u"a", u"b"}));
    ASSERT_FALSE(content.Odd.empty());
    EXPECT_EQ(content.Odd.back().Why, OddRow::Reason::Unreadable);
}

}  // namespace
