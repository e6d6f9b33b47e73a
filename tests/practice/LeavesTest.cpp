/*
 * Checks how Leaves::OfBook groups a book's pages into leaves, each a word page and the page after
 * it. Each leaf's key is made from both texts, and the key is what keeps practice progress
 * attached. A Progress filled for every leaf is kept while the book is edited, and Known lists
 * which leaves still find their records. Keys that depend on text rather than position survive
 * inserts, deletes and sorting, while an edited text makes its leaf new.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "practice/Leaves.h"
#include "practice/Progress.h"
#include "practice/Round.h"

namespace {

class LeavesTest : public ::testing::Test {
protected:
    // Defaults are set before the book is cleared, so each test starts from the same empty book.
    LeavesTest()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
    }

    void Fill(const std::vector<std::u16string>& texts)
    {
        // Pages are numbered from 1, so text i goes to page i + 1.
        book.Store.PageCount = static_cast<int16_t>(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            book.Store.PageText(static_cast<int>(i) + 1) = texts[i];
        }
    }

    // The leaves' records found by their keys now, as the word of each.
    std::vector<std::u16string> Known(const Progress& progress)
    {
        std::vector<std::u16string> words;
        for (const Leaf& leaf : Leaves::OfBook(book.Store)) {
            if (progress.Find(PracticeSide::HideRight, leaf.Key) != nullptr) {
                words.emplace_back(book.Store.PageText(leaf.WordPage));
            }
        }
        return words;
    }

    // Every leaf of the book answered known once.
    Progress PractiseAll()
    {
        Progress progress;
        for (const Leaf& leaf : Leaves::OfBook(book.Store)) {
            // Only the HideRight side gets records, the same side that Known looks up.
            progress.Set(PracticeSide::HideRight, leaf.Key, {2, 1});
        }
        return progress;
    }

    RecordingMessageBox messages;
    Book book{messages};
};

TEST_F(LeavesTest, KeysAreTheTextsOfBothPages)
{
    EXPECT_EQ(Leaves::Key(u"犬", u"dog"), Leaves::Key(u"犬", u"dog"));
    EXPECT_NE(Leaves::Key(u"犬", u"dog"), Leaves::Key(u"犬", u"dogs"));
    // The key keeps both the split between the two texts and their order, so "ab" with "c" differs
    // from "a" with "bc".
    EXPECT_NE(Leaves::Key(u"ab", u"c"), Leaves::Key(u"a", u"bc"));
    EXPECT_NE(Leaves::Key(u"dog", u"犬"), Leaves::Key(u"犬", u"dog"));
    EXPECT_NE(Leaves::Key(u"사랑", u"😀"), Leaves::Key(u"사랑", u"😁"));
}

TEST_F(LeavesTest, OddPageIsTheWordAndBlankLeavesAndAnUnshowableLastLeafStayOut)
{
    // Pages 3 and 4 are blank and page 7 has no page after it, so only the leaves at pages 1 and 5
    // remain.
    Fill({u"chien", u"犬", u"", u"", u"chat", u"猫", u"oiseau"});
    const std::vector<Leaf> leaves = Leaves::OfBook(book.Store);
    ASSERT_EQ(leaves.size(), 2u);
    EXPECT_EQ(leaves[0].WordPage, 1);
    EXPECT_EQ(leaves[0].Key, Leaves::Key(u"chien", u"犬"));
    EXPECT_EQ(leaves[1].WordPage, 5);
    EXPECT_EQ(leaves[1].Key, Leaves::Key(u"chat", u"猫"));
}

TEST_F(LeavesTest, ALeafInsertedBeforeOthersLeavesTheirProgressFound)
{
    Fill({u"un", u"一", u"deux", u"二", u"trois", u"三"});
    const Progress progress = PractiseAll();
    // A new leaf before the second: two pages inserted there, then typed.
    book.Editor.InsertPage(3);
    book.Editor.InsertPage(3);
    book.Store.PageText(3) = u"zéro";
    book.Store.PageText(4) = u"〇";
    EXPECT_EQ(Known(progress), (std::vector<std::u16string>{u"un", u"deux", u"trois"}));
    EXPECT_EQ(Leaves::OfBook(book.Store).size(), 4u);
}

TEST_F(LeavesTest, ALeafDeletedLeavesTheOthersProgressFound)
{
    Fill({u"un", u"一", u"deux", u"二", u"trois", u"三", u"quatre", u"四"});
    const Progress progress = PractiseAll();
    // Deleting page 3 twice removes "deux" and "二", the whole second leaf.
    book.Editor.DeletePage(3);
    book.Editor.DeletePage(3);
    EXPECT_EQ(Known(progress), (std::vector<std::u16string>{u"un", u"trois", u"quatre"}));
}

TEST_F(LeavesTest, AnEditedPageMakesOnlyItsOwnLeafNew)
{
    Fill({u"un", u"一", u"deux", u"二", u"trois", u"三"});
    const Progress progress = PractiseAll();
    // Only the leaf holding page 4 gets a new key; the leaves before and after it are untouched.
    book.Store.PageText(4) = u"二つ";
    EXPECT_EQ(Known(progress), (std::vector<std::u16string>{u"un", u"trois"}));
}

TEST_F(LeavesTest, ASortedBookKeepsEveryLeafsProgress)
{
    Fill({u"zwei", u"二", u"eins", u"一", u"drei", u"三"});
    const Progress progress = PractiseAll();
    // The same pairs in a new order give the same keys, so all three records are still found.
    Fill({u"drei", u"三", u"eins", u"一", u"zwei", u"二"});
    EXPECT_EQ(Known(progress).size(), 3u);
}

}  // namespace
