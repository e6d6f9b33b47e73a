#include "WindowFixture.h"

#include <QDialog>

namespace {

void Settle()
{
    for (int turn = 0; turn < 3; ++turn) {
        QCoreApplication::processEvents();
    }
}

class DesktopTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
        Settle();
    }

    TwipRect Place(const PageWindow& window) const { return window.Twips(); }
};

// A window manager framing a window on its map may first report the
// frame's place; the book must not take that for a move.
TEST_F(DesktopTest, AFirstStrayReportOnTheMapIsAskedAgainALaterOneIsTaken)
{
    // 15 twips to the pixel on the test screen of 96 dpi.
    left.move(0, 0);
    Settle();
    EXPECT_EQ(Place(left).Left, 5000);
    EXPECT_EQ(Place(left).Top, 5000);
    EXPECT_EQ(left.pos(), QPoint(333, 333));

    left.move(40, 20);
    Settle();
    EXPECT_EQ(Place(left).Left, 600);
    EXPECT_EQ(Place(left).Top, 300);
}

TEST_F(DesktopTest, TheKeyboardGoesBackToThePageWhenABoxCloses)
{
    for (const bool bookOpen : {true, false}) {
        if (bookOpen) {
            OpenBook();
        } else {
            left.CloseBook();
        }
        PageWindow& page = bookOpen ? static_cast<PageWindow&>(right) : left;
        page.activateWindow();
        Settle();
        ASSERT_EQ(QApplication::activeWindow(), &page);
        QDialog box;
        box.show();
        box.activateWindow();
        Settle();
        ASSERT_EQ(QApplication::activeWindow(), &box);
        box.hide();
        Settle();
        EXPECT_EQ(QApplication::activeWindow(), &page) << "book open: " << bookOpen;
    }
}

}  // namespace
