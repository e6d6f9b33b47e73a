#include "WindowFixture.h"

#include <QCursor>
#include <QEventLoop>
#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

class PointerInputTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
        OpenBook();
    }

    // The event reports the pointer where it stands, unless told where it
    // stood when the event happened.
    static void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button,
                     Qt::MouseButtons held, std::optional<QPoint> at = std::nullopt)
    {
        const QPointF global = at.value_or(QCursor::pos());
        QMouseEvent event(type, target->mapFromGlobal(global), global, button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }

    static void Press(QWidget* t, Qt::MouseButton b = Qt::LeftButton,
                      std::optional<QPoint> at = std::nullopt)
    {
        Send(t, QEvent::MouseButtonPress, b, b, at);
    }
    static void Release(QWidget* t, Qt::MouseButton b = Qt::LeftButton)
    {
        Send(t, QEvent::MouseButtonRelease, b, Qt::NoButton);
    }
    static void DoubleClick(QWidget* t) { Send(t, QEvent::MouseButtonDblClick, Qt::LeftButton, Qt::LeftButton); }

    static void Compose(QWidget* box, const QString& preedit)
    {
        QInputMethodEvent event(preedit, {});
        QCoreApplication::sendEvent(box, &event);
    }

    // The pointer moves to `pixels` with the left button held (or, after a
    // release, without a button, which the handle hears of only while tracking).
    static void MoveTo(QWidget* handle, QPoint pixels, Qt::MouseButtons held = Qt::LeftButton)
    {
        QCursor::setPos(pixels);
        Send(handle, QEvent::MouseMove, Qt::NoButton, held);
    }

    QPoint LeftPixels() const { return left.geometry().topLeft(); }
    void ExpectRightBesideLeft()
    {
        EXPECT_EQ(right.Twips().Left, left.Twips().Left + 2355 + 50);
        EXPECT_EQ(right.Twips().Top, left.Twips().Top);
    }
};

TEST_F(PointerInputTest, EitherHandleDragsThePairWithTheGrabOffset)
{
    for (QWidget* handle : {static_cast<QWidget*>(left.lblMenu), static_cast<QWidget*>(right.lblMenu)}) {
        const QPoint start = LeftPixels();
        QCursor::setPos(start + QPoint(100, 40));
        Press(handle);
        MoveTo(handle, start + QPoint(130, 20));
        MoveTo(handle, start + QPoint(160, 90));
        Release(handle);
        EXPECT_EQ(LeftPixels(), start + QPoint(60, 50));
        ExpectRightBesideLeft();

        // Moves after the release move nothing, even with the button held
        // again (a press elsewhere, then a slide over the handle).
        MoveTo(handle, start + QPoint(0, 0));
        EXPECT_EQ(LeftPixels(), start + QPoint(60, 50));
    }
}

// On a busy machine the press may be handled only after the pointer has moved
// on; the handle must stay under the pointer all the same.
TEST_F(PointerInputTest, APressHandledLateGrabsWhereTheButtonWentDown)
{
    for (QWidget* handle : {static_cast<QWidget*>(left.lblMenu), static_cast<QWidget*>(right.lblMenu)}) {
        const QPoint start = LeftPixels();
        const QPoint down = start + QPoint(100, 40);
        QCursor::setPos(down + QPoint(30, 20));
        Press(handle, Qt::LeftButton, down);
        MoveTo(handle, down + QPoint(50, -60));
        EXPECT_EQ(LeftPixels(), start + QPoint(50, -60));
        ExpectRightBesideLeft();
        Release(handle);
    }
}

TEST_F(PointerInputTest, OnlyTheLeftButtonStartsAndEndsADrag)
{
    const QPoint start = LeftPixels();
    QCursor::setPos(start);
    Press(left.lblMenu, Qt::MiddleButton);
    MoveTo(left.lblMenu, start + QPoint(30, 30));
    EXPECT_EQ(LeftPixels(), start);

    QCursor::setPos(start);
    Press(right.lblMenu);
    Release(right.lblMenu, Qt::RightButton);
    MoveTo(left.lblMenu, start + QPoint(-20, 10));
    EXPECT_EQ(LeftPixels(), start + QPoint(-20, 10));
    ExpectRightBesideLeft();
    Release(left.lblMenu);

    left.CloseBook();
    EXPECT_EQ(left.Twips().Left, right.Twips().Left);
}

TEST_F(PointerInputTest, DoubleClicksTurnAPageOrALeaf)
{
    MakePages(10, 5);
    struct Case {
        QWidget* target;
        int current;
    };
    const Case cases[] = {
        {left.lblMenu, 4}, {right.lblMenu, 5}, {left.lblPage, 3}, {right.lblPage, 5},
    };
    for (const Case& c : cases) {
        DoubleClick(c.target);
        EXPECT_EQ(book.Store.CurrentPage, c.current);
    }
    EXPECT_EQ(Shown(left), "p5");
    EXPECT_EQ(left.lblPage->text(), "5/10");
}

// An input method commits what is being composed when the keyboard leaves
// the text box, and some commit it twice.
TEST_F(PointerInputTest, ClicksOnAPageLeaveTheKeyboardInItsTextBox)
{
    struct Case {
        PageWindow* page;
        QWidget* target;
    };
    const Case cases[] = {
        {&left, left.lblPage}, {&left, left.lblMenu}, {&left, &left},
        {&right, right.lblPage}, {&right, right.lblMenu}, {&right, &right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target->metaObject()->className());
        QApplication::setActiveWindow(c.page);
        c.page->txtMain->setFocus();
        // The window's own corner is its frame, outside every control.
        QTest::mouseClick(c.target, Qt::LeftButton, {},
                          c.target == c.page ? QPoint(1, 1) : QPoint(5, 5));
        EXPECT_EQ(QApplication::focusWidget(), c.page->txtMain);
    }
}

TEST_F(PointerInputTest, NoDoubleClickTurnsAwayFromAComposition)
{
    MakePages(10, 5);
    for (PageWindow* page : {static_cast<PageWindow*>(&left), static_cast<PageWindow*>(&right)}) {
        for (QWidget* target : {static_cast<QWidget*>(page->lblMenu),
                                static_cast<QWidget*>(page->lblPage)}) {
            Compose(page->txtMain, QStringLiteral("か"));
            DoubleClick(target);
            EXPECT_EQ(book.Store.CurrentPage, 5);
            Compose(page->txtMain, {});
        }
    }
    DoubleClick(left.lblPage);
    EXPECT_EQ(book.Store.CurrentPage, 3);
}

TEST_F(PointerInputTest, RightButtonPopsUpTheMenusOfItsPlace)
{
    Press(left.lblMenu, Qt::RightButton);
    Press(right.lblMenu, Qt::RightButton);
    Press(left.lblPage, Qt::RightButton);
    Press(right.lblPage, Qt::RightButton);
    Press(right.lblPage, Qt::LeftButton);
    Press(left.lblMenu, Qt::MiddleButton);
    EXPECT_EQ(popups.Calls,
              (std::vector<std::string>{"main left", "main right", "page left", "page right"}));
}

TEST_F(PointerInputTest, AnyButtonOnTheCoverOpensTheBook)
{
    left.CloseBook();
    Press(left.opbSplash, Qt::RightButton);
    EXPECT_TRUE(left.IsBookOpen());
    EXPECT_EQ(left.Twips().Left, 2595);
    EXPECT_FALSE(left.opbSplash->isChecked());
}

// The release of a drag may go elsewhere: to the menu that a right press on
// the handle opened, or to another program that took the pointer, so that the
// window lost it. The next tick of the follow timer finds the button up and
// ends the drag where the pointer is then; the handle hears nothing more.
TEST_F(PointerInputTest, ADragWhoseReleaseGoesElsewhereEndsOnceTheButtonIsFoundUp)
{
    bool held = false;
    left.AttachInput({&keys, &popups, &drops, &messages, [&held] { return held; }});
    const auto tick = [] {
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
    };
    struct Case {
        const char* what;
        Qt::MouseButton alsoPressed;
    };
    const Case cases[] = {{"menu opened", Qt::RightButton}, {"pointer taken away", Qt::NoButton}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QPoint start = LeftPixels();
        QCursor::setPos(start + QPoint(100, 40));
        held = true;
        Press(left.lblMenu);
        if (c.alsoPressed != Qt::NoButton) {
            Press(left.lblMenu, c.alsoPressed);
        }
        MoveTo(left.lblMenu, start + QPoint(120, 50));
        QCursor::setPos(start + QPoint(150, 70));
        tick();
        EXPECT_EQ(LeftPixels(), start + QPoint(50, 30)) << "follows while the button is held";

        held = false;
        QCursor::setPos(start + QPoint(160, 80));
        tick();
        EXPECT_EQ(LeftPixels(), start + QPoint(60, 40));
        ExpectRightBesideLeft();
        MoveTo(left.lblMenu, start + QPoint(10, 10), Qt::NoButton);
        MoveTo(right.lblMenu, start + QPoint(20, 10), Qt::NoButton);
        tick();
        EXPECT_EQ(LeftPixels(), start + QPoint(60, 40)) << "the book stays where the drag ended";
    }
    EXPECT_EQ(popups.Calls, std::vector<std::string>{"main left"});
}

}  // namespace
