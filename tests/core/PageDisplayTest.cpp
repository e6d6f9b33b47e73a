/*
 * Tests the page display. Showing an opening sets the text and then the caption on each side,
 * followed by every style step for the left view and then the right. Turn codes move the current
 * page and always show the pages again. Turning past the end asks before the book grows, and never
 * grows past its last slot. A font that a view refuses stops the show with its error. The checks
 * read back what the left and right views, the book's flags and the message boxes recorded.
 */
#include "BookFixture.h"

#include "platform/RunError.h"
#include "fakes/PageFontEdit.h"

using PageDisplayTest = BookFixture;

TEST_F(PageDisplayTest, ShowPagesPushesBothPagesInOrder)
{
    std::vector<std::string> log;
    // Both views write into one log, so the order of calls across the two sides can be checked;
    // the prefixes tell the sides apart.
    left.SharedLog = right.SharedLog = &log;
    left.Prefix = "L";
    right.Prefix = "R";
    MakePages(12, 11);
    // Page 11 is the left page when the current page is 11, so its bold blue font should appear on
    // the left view only.
    EditPageFont(book.Store, 11, [](FontSpec& font) {
        font.Bold = true;
        font.Color = 0x0000FF;
    });
    book.Display.ShowPages();

    // The eleven style steps each side receives. All the left side's steps come before any of the
    // right side's, and both come after both texts and captions.
    const std::vector<std::string> style = {"Bold", "Italic", "Name", "Size", "Strikethru",
                                            "Underline", "TextFore", "TextBack", "MenuBack",
                                            "PageBack", "PageFore"};
    std::vector<std::string> expected = {"LText", "RText", "LCaption", "RCaption"};
    for (const auto* side : {"L", "R"}) {
        for (const auto& step : style) {
            expected.push_back(side + step);
        }
    }
    EXPECT_EQ(log, expected);
    // Captions read page/count: the left shows the current page, 11, and the right the next page,
    // 12, of 12.
    EXPECT_EQ(left.Caption, u"11/12");
    EXPECT_EQ(right.Caption, u"12/12");
    EXPECT_EQ(left.Text, u"p11");
    EXPECT_TRUE(left.Bold);
    EXPECT_EQ(left.TextFore, 0x0000FF);
    EXPECT_EQ(left.PageFore, 0x0000FF);
    EXPECT_EQ(left.MenuBack, 11);
    // Font names are kept at 15 characters, padded or cut, as the editor tests also show.
    EXPECT_EQ(right.FontName.size(), 15u);
}

TEST_F(PageDisplayTest, TurnCodesMoveTheOpening)
{
    // Each case runs on 7 pages and gives the current page before the turn, the code, and the page
    // after it. Code 1 steps forward (3 to 4). Code 2 steps back but not below 1. Code 3 goes to
    // 1. Code 4 goes to 6, the last opening of 7. Codes 0 and 5 leave the page as it is.
    const struct {
        int Current;
        uint8_t Code;
        int Expected;
    } cases[] = {{3, 1, 4}, {1, 2, 1}, {4, 2, 3}, {5, 3, 1}, {1, 4, 6}, {3, 0, 3}, {3, 5, 3}};
    for (const auto& c : cases) {
        MakePages(7, c.Current);
        const int shownBefore = left.ShowCount;
        book.Display.TurnPage(c.Code);
        EXPECT_EQ(book.Store.CurrentPage, c.Expected) << int(c.Code);
        EXPECT_EQ(left.ShowCount, shownBefore + 1) << "every turn shows the pages again";
    }
    EXPECT_TRUE(messages.Boxes.empty());
    EXPECT_FALSE(book.Flags.Any());
}

TEST_F(PageDisplayTest, NextPastTheEndAsksToGrowTheBook)
{
    // With 5 pages and current page 4, pages 4 and 5 are the last opening, so Next has nowhere to
    // turn and asks instead.
    MakePages(5, 4);
    messages.Answers = {MessageBox::No};
    book.Display.TurnPage(TurnCode::Next);
    EXPECT_EQ(book.Store.CurrentPage, 4);
    EXPECT_EQ(book.Store.PageCount, 5);
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Text, u"次のﾍﾟｰｼﾞを作成しますか？");
    EXPECT_EQ(messages.Boxes[0].Style, 4 + 32);
    EXPECT_FALSE(book.Flags.Any());

    // Slot 7 lies outside the 5-page book; growing does not clear it, so this text appears once
    // page 7 exists.
    book.Store.PageText(7) = u"kept in slot 7";
    messages.Answers = {MessageBox::Yes, MessageBox::Yes};
    // The first Yes adds page 6 and turns to 5. The second Yes, at the last opening (5, 6), adds
    // page 7 and turns to 6, so the right view shows slot 7.
    book.Display.TurnPage(TurnCode::Next);
    book.Display.TurnPage(TurnCode::Next);
    EXPECT_EQ(book.Store.PageCount, 7);
    EXPECT_EQ(book.Store.CurrentPage, 6);
    EXPECT_EQ(right.Text, u"kept in slot 7") << "the new page shows whatever its slot held";
    EXPECT_TRUE(book.Flags.BookEdited);
}

TEST_F(PageDisplayTest, AFullBookDoesNotGrowPastItsLastSlot)
{
    book.Store.PageCount = MaxPages;
    book.Store.CurrentPage = MaxPages - 1;
    // Answers are ready, yet no box may appear: at the last opening of a full book, Next neither
    // asks nor turns.
    messages.Answers = {MessageBox::Yes, MessageBox::Yes};
    book.Display.TurnPage(TurnCode::Next);
    book.Display.TurnPage(TurnCode::Next);
    EXPECT_TRUE(messages.Boxes.empty()) << "nothing is asked that cannot be done";
    EXPECT_EQ(book.Store.PageCount, MaxPages);
    EXPECT_EQ(book.Store.CurrentPage, MaxPages - 1);
    EXPECT_EQ(right.Caption, u"32766/32766");
    EXPECT_FALSE(book.Flags.Any());

    book.Store.CurrentPage = MaxPages - 2;
    book.Display.TurnPage(TurnCode::Next);
    EXPECT_EQ(book.Store.CurrentPage, MaxPages - 1) << "up to its last page it turns";
    EXPECT_TRUE(messages.Boxes.empty());
}

TEST_F(PageDisplayTest, ARefusedFontStopsTheShowAndReachesTheCaller)
{
    // The fixture's book has two pages, so any turn shows page 2 on the right; its size of 0 makes
    // the show raise RunError 380.
    EditPageFont(book.Store, 2, [&](FontSpec& font) { font.Size = 0; });
    try {
        book.Display.TurnPage(TurnCode::First);
        FAIL();
    } catch (const RunError& e) {
        EXPECT_EQ(e.Number(), 380);
    }
    // PageBack comes after Size in the style order, so the right page's background is never set.
    EXPECT_EQ(right.PageBack, 0) << "steps after the refusal are not done";
}
