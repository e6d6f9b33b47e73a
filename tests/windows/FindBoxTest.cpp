/*
 * Tests the find box that FindCommand opens under the two page windows: where it stands and when
 * it hides, how Enter, Shift+Enter and FindCommand::Again move the book to a match and select it,
 * what a miss shows, that a busy gate blocks a search, and where Esc leaves the keyboard. Page 3
 * holds hiragana and page 8 half-width katakana, and one full-width katakana word finds both, so
 * the search treats these kana forms as equal.
 */
#include "WindowFixture.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTextCursor>

#include "windows/FindBox.h"
#include "windows/FindCommand.h"

namespace {

class FindBoxTest : public WindowFixture {
protected:
    void SetUp() override
    {
        ShowTenPagesAtFive();
        book.Store.PageText(3) = u"青いりんご";
        book.Store.PageText(8) = u"ﾘﾝｺﾞ";
        find.Open();
    }

    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(box.txtFind, &press);
    }

    void Search(const QString& word, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        box.txtFind->setText(word);
        Key(Qt::Key_Return, modifiers);
    }

    static QString Selected(const PageWindow& window)
    {
        return window.txtMain->textCursor().selectedText();
    }

    // find must be declared before box, because members are initialised in declaration order and
    // box is taken from find.
    FindCommand find{book, left, right, &gate};
    FindBox& box = find.Box();
};

TEST_F(FindBoxTest, StandsBelowThePagesAsWideAsBothAndMovesWithThem)
{
    ASSERT_TRUE(box.isVisible());
    const auto below = [&] {
        // The gap is 50 twips in the left window's pixel scale, the same 50 twips the test later
        // puts between the pages.
        const int gap = TwipScale::Of(left).ToPixelsY(50);
        return QRect(left.x(), left.y() + left.height() + gap,
                     right.x() + right.width() - left.x(), box.height());
    };
    EXPECT_EQ(box.geometry(), below());
    EXPECT_GT(box.height(), 0);

    left.MoveTwips(3000, 2000);
    right.MoveTwips(3000 + left.Twips().Width + 50, 2000);
    EXPECT_EQ(box.geometry(), below());

    left.CloseBook();
    EXPECT_FALSE(box.isVisible());
}

// The book shows page 5 on the left, so it is turned by leaves: the even
// page 8 found stands on the right, beside page 7.
TEST_F(FindBoxTest, EnterShowsThePageFoundWithTheWordSelectedAnEvenOneOnTheRight)
{
    Search(QStringLiteral("リンゴ"));
    EXPECT_EQ(book.Store.CurrentPage, 7);
    EXPECT_EQ(right.lblPage->text(), QStringLiteral("8/10"));
    EXPECT_EQ(Selected(right), QStringLiteral("ﾘﾝｺﾞ"));
    EXPECT_TRUE(box.lblStatus->text().isEmpty());

    // From page 8 no later page matches, so the search wraps past page 10 to page 3 on the left.
    Search(QStringLiteral("リンゴ"));  // around the book
    EXPECT_EQ(book.Store.CurrentPage, 3);
    EXPECT_EQ(Selected(left), QStringLiteral("りんご"));

    Search(QStringLiteral("リンゴ"), Qt::ShiftModifier);
    EXPECT_EQ(book.Store.CurrentPage, 7);

    // Again repeats the last word without the box; with only two matches it alternates between
    // current pages 3 and 7.
    find.Again(false);
    EXPECT_EQ(book.Store.CurrentPage, 3);
    find.Again(true);
    EXPECT_EQ(book.Store.CurrentPage, 7);
    EXPECT_EQ(Selected(right), QStringLiteral("ﾘﾝｺﾞ"));
}

TEST_F(FindBoxTest, AWordThatIsNowhereSaysSoAndLeavesTheBook)
{
    Search(QStringLiteral("りんごジュース"));
    EXPECT_EQ(box.lblStatus->text(), QStringLiteral("見つかりません"));
    EXPECT_EQ(book.Store.CurrentPage, 5);
    EXPECT_EQ(left.lblPage->text(), QStringLiteral("5/10"));
    EXPECT_TRUE(messages.Boxes.empty());

    Search(QStringLiteral("りんご"));
    EXPECT_TRUE(box.lblStatus->text().isEmpty());
}

TEST_F(FindBoxTest, NoSearchWhileAnotherCommandWaits)
{
    // The search is sent while the gate is running another command, so the book must not move.
    gate.Run([&] { Search(QStringLiteral("りんご")); });
    EXPECT_EQ(book.Store.CurrentPage, 5);
}

// The last page is found on the right, and Esc gives it the keyboard.
TEST_F(FindBoxTest, EscClosesTheBoxAndGivesTheKeyboardToThePageFound)
{
    book.Store.PageText(10) = u"バナナ";
    Search(QStringLiteral("ばなな"));
    EXPECT_EQ(book.Store.CurrentPage, 9);
    EXPECT_EQ(Selected(right), QStringLiteral("バナナ"));

    // Without this check, the later focus check could pass without Esc doing anything.
    ASSERT_NE(right.focusWidget(), right.txtMain);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(right.focusWidget(), right.txtMain);

    find.Open();
    Search(QStringLiteral("リンゴ"));
    left.setFocus();  // the window itself, not its text
    Key(Qt::Key_Escape);
    EXPECT_EQ(left.focusWidget(), left.txtMain);
}

}  // namespace
