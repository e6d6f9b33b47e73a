/*
 * Tests the page editor. Insert and delete shift page slots up or down and then redisplay. A full
 * book asks before losing its last page, and a book of two pages refuses a delete. The delete
 * question names the page it removes. Font and colour changes reach only the pages, defaults or
 * shown side they name. Each test sets up pages through the fixture and checks the store, the left
 * and right views and the message boxes.
 */
#include "BookFixture.h"

using PageEditorTest = BookFixture;

namespace {
// Reads pages 1 to upTo, so a check can compare a whole range of slots in one comparison.
std::vector<std::u16string> Texts(const PageStore& store, int upTo)
{
    std::vector<std::u16string> texts;
    for (int page = 1; page <= upTo; ++page) {
        texts.emplace_back(store.PageText(page));
    }
    return texts;
}
}  // namespace

TEST_F(PageEditorTest, InsertMovesPagesUpAndLeavesAnEmptyDefaultPage)
{
    MakePages(3);
    // Inserting at 1 into 3 pages puts an empty page in the default colour at slot 1 and moves
    // each old page up by one, colour included. Page 1's colour 1 lands in slot 2.
    book.Editor.InsertPage(1);
    EXPECT_EQ(book.Store.PageCount, 4);
    EXPECT_EQ(book.Store.CurrentPage, 1);
    EXPECT_EQ(Texts(book.Store, 4), (std::vector<std::u16string>{u"", u"p1", u"p2", u"p3"}));
    EXPECT_EQ(book.Store.PageColor(1), book.Store.DefaultColor);
    EXPECT_EQ(book.Store.PageColor(2), 1);
    // The current page stays 1, so the right view now shows the old first page as page 2.
    EXPECT_EQ(right.Text, u"p1");
    EXPECT_TRUE(messages.Boxes.empty());
}

TEST_F(PageEditorTest, InsertIntoAFullBookAsksAndDropsTheLastPage)
{
    // In a full book, inserting would push the text of slot MaxPages off the end, so the editor
    // asks first.
    book.Store.PageCount = MaxPages;
    book.Store.PageText(MaxPages) = u"last";
    book.Store.PageText(MaxPages - 1) = u"before last";
    messages.Answers = {MessageBox::No};
    const int shown = left.ShowCount;
    book.Editor.InsertPage(1);
    EXPECT_EQ(book.Store.PageText(MaxPages), u"last");
    // After a No, nothing shifts and the pages are not shown again.
    EXPECT_EQ(left.ShowCount, shown);
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Text, u"最終ﾍﾟｰｼﾞのﾃﾞｰﾀが破棄されます。ﾍﾟｰｼﾞを追加しますか？");
    EXPECT_EQ(messages.Boxes[0].Style, 4 + 48);

    messages.Answers = {MessageBox::Yes};
    // After a Yes, the count stays at MaxPages and each slot moves up, so the former next-to-last
    // text becomes the last.
    book.Editor.InsertPage(1);
    EXPECT_EQ(book.Store.PageCount, MaxPages);
    EXPECT_EQ(book.Store.PageText(MaxPages), u"before last");
}

TEST_F(PageEditorTest, DeleteAtTwoPagesIsRefused)
{
    // The fixture's book starts at two pages; the delete is refused with a message and nothing is
    // shown.
    book.Editor.DeletePage(1);
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Text, u"これ以上ﾍﾟｰｼﾞの削除はできません。");
    EXPECT_EQ(messages.Boxes[0].Style, 0 + 48);
    EXPECT_EQ(book.Store.PageCount, 2);
    EXPECT_EQ(left.ShowCount, 0);
}

TEST_F(PageEditorTest, DeleteCancelledChangesNothing)
{
    MakePages(5, 3);
    // Cancel to the delete question leaves every page and the display as they were.
    messages.Answers = {MessageBox::Cancel};
    book.Editor.DeletePage(3);
    EXPECT_EQ(messages.Boxes.at(0).Text, u"このﾍﾟｰｼﾞを削除します。");
    EXPECT_EQ(messages.Boxes.at(0).Style, 1 + 48);
    EXPECT_EQ(Texts(book.Store, 5), (std::vector<std::u16string>{u"p1", u"p2", u"p3", u"p4", u"p5"}));
    EXPECT_EQ(left.ShowCount, 0);
}

// The question's visible text is the same for every page; its description
// says which one goes, by the side it is shown on and its number.
TEST_F(PageEditorTest, DeleteQuestionDescribesThePageItRemoves)
{
    // current is the left page of the opening and position is the page to delete. The description
    // names the left side when position equals current and the right side when it is current+1.
    // Otherwise, as with page 3 while pages 1 and 2 are shown, it names no side.
    struct Case {
        int current;
        int position;
        std::u16string description;
    };
    const Case cases[] = {
        {2, 2, u"左ページ 2/3「りんご」"},
        {2, 3, u"右ページ 3/3「banana」"},
        {1, 3, u"ページ 3/3「banana」"},
    };
    for (const Case& c : cases) {
        MakePages(3, c.current);
        book.Store.PageText(2) = u"りんご";
        book.Store.PageText(3) = u"banana";
        messages.Boxes.clear();
        messages.Answers = {MessageBox::Cancel};
        book.Editor.DeletePage(static_cast<int16_t>(c.position));
        ASSERT_EQ(messages.Boxes.size(), 1u);
        EXPECT_EQ(messages.Boxes[0].Text, u"このﾍﾟｰｼﾞを削除します。");
        EXPECT_EQ(messages.Boxes[0].Description, c.description) << "page " << c.position;
    }
}

TEST_F(PageEditorTest, DeleteMovesPagesDownAndTurnsBack)
{
    MakePages(5, 3);
    // Deleting page 3 of 5 moves pages 4 and 5 down, and the current page steps back to 2. The
    // opening then shows p2 and the former p4, now page 3 of 4.
    book.Editor.DeletePage(3);
    EXPECT_EQ(book.Store.PageCount, 4);
    EXPECT_EQ(book.Store.CurrentPage, 2);
    EXPECT_EQ(Texts(book.Store, 4), (std::vector<std::u16string>{u"p1", u"p2", u"p4", u"p5"}));
    EXPECT_EQ(left.Text, u"p2");
    EXPECT_EQ(right.Text, u"p4");
    EXPECT_EQ(right.Caption, u"3/4");

    // With the current page already 1 it stays 1, and slot 4, outside the 3-page book, moves down
    // into slot 3.
    MakePages(3, 1);
    book.Editor.DeletePage(2);
    EXPECT_EQ(book.Store.CurrentPage, 1);
    EXPECT_EQ(book.Store.PageText(3), u"p4") << "slot 3 takes what slot 4 held";
}

TEST_F(PageEditorTest, DeleteInAFullBookLeavesAnEmptyDefaultLastPage)
{
    // In a full book, deleting page 5 moves every later slot down one. The freed last slot gets an
    // empty text and the default colour.
    book.Store.PageCount = MaxPages;
    book.Store.CurrentPage = 5;
    book.Store.PageText(MaxPages) = u"last";
    book.Store.SetPageColor(MaxPages, 42);
    book.Editor.DeletePage(5);
    EXPECT_EQ(book.Store.PageCount, MaxPages - 1);
    EXPECT_EQ(book.Store.PageText(MaxPages - 1), u"last");
    EXPECT_EQ(book.Store.PageText(MaxPages), u"");
    EXPECT_EQ(book.Store.PageColor(MaxPages), book.Store.DefaultColor);
}

TEST_F(PageEditorTest, StepOperationsTouchOnlyTheirPages)
{
    MakePages(5);
    // The name is longer than 15 characters and is stored cut to its first 15.
    FontSpec font{u"A very long font name here", 12, true, false, false, false, 0xFF};
    // Start 2, step 2: pages 2 and 4 of the 5-page book. Page 6 would be next, but it lies beyond
    // the count and keeps the default size 26.
    book.Editor.SetPagesFont(2, 2, font);
    for (int page = 1; page <= 6; ++page) {
        const bool even = page == 2 || page == 4;
        EXPECT_EQ(book.Store.PageFont(page).Size, even ? 12 : 26) << page;
    }
    EXPECT_EQ(book.Store.PageFont(2).Name, u"A very long fon");
    EXPECT_EQ(book.Store.DefaultFont.Size, 26);

    // Colour 7 from page 1 in steps of 2 reaches pages 1, 3 and 5; page 4 keeps its own colour 4.
    book.Editor.SetPagesColor(7, 1, 2);
    EXPECT_EQ(book.Store.PageColor(5), 7);
    EXPECT_EQ(book.Store.PageColor(4), 4);
}

TEST_F(PageEditorTest, AllPagesOperationsChangeTheDefaultsButNotSlotsBeyond)
{
    MakePages(4);
    // The whole book (pages 1 to 4) and the default colour change; slot 5, outside the book, keeps
    // colour 5.
    book.Editor.SetAllPagesColor(0x00FF00);
    EXPECT_EQ(book.Store.PageColor(4), 0x00FF00);
    EXPECT_EQ(book.Store.PageColor(5), 5);
    EXPECT_EQ(book.Store.DefaultColor, 0x00FF00);

    // A short name is padded with spaces to 15 characters. The shown pages are redrawn with the
    // new size, while slot 5 keeps 26.
    book.Editor.SetAllPagesFont(FontSpec{u"Noto", 30});
    EXPECT_EQ(book.Store.DefaultFont.Name, u"Noto           ");
    EXPECT_EQ(book.Store.PageFont(5).Size, 26);
    EXPECT_EQ(left.FontSize, 30);
}

TEST_F(PageEditorTest, ThisPageOperationsTargetTheShownSide)
{
    MakePages(6, 3);
    // With current page 3, false picks the right page (4) and true the left page (3), and each
    // view is updated.
    book.Editor.SetThisPageColor(false, 99);
    book.Editor.SetThisPageFont(true, FontSpec{u"X", 40});
    EXPECT_EQ(book.Store.PageColor(4), 99);
    EXPECT_EQ(book.Store.PageFont(3).Size, 40);
    EXPECT_EQ(right.PageBack, 99);
    EXPECT_EQ(left.FontSize, 40);
}
