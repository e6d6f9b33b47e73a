#include <gtest/gtest.h>

#include <QColorDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "MenusFixture.h"
#include "menus/DialogPlacement.h"

namespace {

using Source = DialogPlacement::Source;

TEST(DialogPlacementTest, CentresOverTheAreaAndStaysOnTheScreen)
{
    const QRect screen(0, 0, 1024, 768);
    struct Case {
        const char* Name;
        QRect Over;
        QSize Size;
        QPoint TopLeft;
        QMargins Frame = {};
    };
    const Case cases[] = {
        {"room all round", QRect(400, 300, 157, 55), QSize(301, 201), QPoint(328, 227)},
        {"past the right edge", QRect(950, 300, 157, 55), QSize(300, 200), QPoint(724, 228)},
        {"past the bottom", QRect(400, 740, 157, 55), QSize(300, 200), QPoint(329, 568)},
        {"past the top-left corner", QRect(-120, -30, 157, 55), QSize(300, 200), QPoint(0, 0)},
        {"a book off the screen", QRect(3000, -900, 317, 55), QSize(300, 200), QPoint(724, 0)},
        {"larger than the screen", QRect(400, 300, 157, 55), QSize(1200, 900), QPoint(0, 0)},
        // A window manager's frame: title bar 24, borders 4; the frame too stays on.
        {"framed, room all round", QRect(400, 300, 157, 55), QSize(301, 201), QPoint(328, 227),
         QMargins(4, 24, 4, 4)},
        {"framed, past the bottom", QRect(400, 740, 157, 55), QSize(300, 200), QPoint(329, 564),
         QMargins(4, 24, 4, 4)},
        {"framed, past the right edge", QRect(950, 300, 157, 55), QSize(300, 200),
         QPoint(720, 228), QMargins(4, 24, 4, 4)},
        {"framed, past the top-left corner", QRect(-120, -30, 157, 55), QSize(300, 200),
         QPoint(4, 24), QMargins(4, 24, 4, 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QRect placed = DialogPlacement::Centred(c.Size, c.Over, screen, c.Frame);
        EXPECT_EQ(placed.topLeft(), c.TopLeft);
        EXPECT_EQ(placed.size(), c.Size);
    }
}

// A box about a page stands clear of the book: below it, else above, else
// beside it, its frame on the screen; with no room anywhere it covers as
// little of the book as it can.
TEST(DialogPlacementTest, BesideTheBookCoversNoneOfIt)
{
    const QRect screen(0, 0, 1024, 768);
    const QMargins frame(4, 24, 4, 4);
    struct Case {
        const char* Name;
        QRect Book;
        QSize Size;
        QPoint TopLeft;
    };
    const Case cases[] = {
        {"room below", QRect(300, 200, 400, 100), QSize(300, 120), QPoint(350, 332)},
        {"at the bottom: above", QRect(300, 600, 400, 100), QSize(300, 120), QPoint(350, 468)},
        {"at the right edge: kept on the screen", QRect(800, 200, 220, 100), QSize(300, 120),
         QPoint(720, 332)},
        {"as tall as the screen: to the right", QRect(100, 0, 300, 768), QSize(300, 120),
         QPoint(412, 334)},
        {"at the right as tall as the screen: to the left", QRect(600, 0, 424, 768),
         QSize(300, 120), QPoint(288, 334)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const QRect placed = DialogPlacement::Beside(c.Size, c.Book, screen, frame);
        EXPECT_EQ(placed.topLeft(), c.TopLeft);
        EXPECT_EQ(placed.size(), c.Size);
        EXPECT_FALSE(placed.marginsAdded(frame).intersects(c.Book));
        EXPECT_TRUE(screen.contains(placed.marginsAdded(frame)));
    }
    // A book that fills the screen leaves no place clear of it.
    const QRect placed = DialogPlacement::Beside(QSize(300, 120), screen, screen, frame);
    EXPECT_TRUE(screen.contains(placed.marginsAdded(frame)));
}

// Shown for real on the offscreen screen, each dialog stands centred over the
// area of the source current when it opens, at the size it shows with (a
// message box settles its size only as it is shown).
TEST(DialogPlacementTest, ShownDialogsStandOverTheirSource)
{
    TestApplication();
    const QRect left(60, 380, 157, 55), right(560, 90, 157, 55);
    const auto area = [&](Source source) {
        switch (source) {
        case Source::LeftPage: return left;
        case Source::RightPage: return right;
        case Source::Book: break;
        }
        return left.united(right);
    };
    DialogPlacement placement(area);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (Source source : {Source::LeftPage, Source::RightPage, Source::Book}) {
        SCOPED_TRACE(static_cast<int>(source));
        const DialogPlacement::FromPage from(&placement, source);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("カード綴"),
                        QStringLiteral("長い文章の箱は、表示されるときに初めて自分の大きさを決めます。"));
        QColorDialog colours;
        colours.setOption(QColorDialog::DontUseNativeDialog, true);
        for (QDialog* dialog : {static_cast<QDialog*>(&box), static_cast<QDialog*>(&colours)}) {
            placement.Attach(*dialog);
            dialog->show();
            const QRect shown = dialog->geometry();
            EXPECT_EQ(shown, DialogPlacement::Centred(shown.size(), area(source), screen));
            EXPECT_TRUE(screen.contains(shown));
            dialog->hide();
        }
    }
    EXPECT_EQ(placement.Current(), Source::Book);

    // A box about a page, from whichever page, stands clear of the whole book.
    for (Source source : {Source::LeftPage, Source::RightPage, Source::Book}) {
        SCOPED_TRACE(static_cast<int>(source));
        const DialogPlacement::FromPage from(&placement, source);
        QMessageBox box(QMessageBox::Warning, QStringLiteral("カード綴"),
                        QStringLiteral("このﾍﾟｰｼﾞを削除します。\n左ページ 2/3「りんご」"));
        box.setProperty(DialogPlacement::ClearOfBook, true);
        placement.Attach(box);
        box.show();
        const QRect shown = box.geometry();
        EXPECT_EQ(shown, DialogPlacement::Beside(shown.size(), area(Source::Book), screen));
        EXPECT_FALSE(shown.intersects(area(Source::Book)));
        box.hide();
    }
}

}
