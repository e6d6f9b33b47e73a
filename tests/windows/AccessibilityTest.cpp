#include "WindowFixture.h"

#include <QAccessible>
#include <QContextMenuEvent>
#include <QImage>
#include <QKeyEvent>
#include <QTimer>

#include <functional>

namespace {

QAccessibleInterface* Face(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget);
}

bool Exposed(QWidget* widget)
{
    return !Face(widget)->state().invisible;
}

class AccessibilityTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
    }

    static void Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers);
        QCoreApplication::sendEvent(target, &press);
    }

    static void Press(QWidget* control)
    {
        QAccessibleActionInterface* actions = Face(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The press runs once the screen reader's request has been answered.
        QCoreApplication::processEvents();
    }
};

// The cover is a push button named with its caption; its press action,
// Space and Enter open the book as its click does.
TEST_F(AccessibilityTest, TheCoverIsAPushButtonThatOpensTheBook)
{
    QAccessibleInterface* cover = Face(left.opbSplash);
    EXPECT_EQ(cover->role(), QAccessible::Button);
    EXPECT_EQ(cover->text(QAccessible::Name), QStringLiteral("カード綴"));
    EXPECT_FALSE(cover->state().checkable);

    const std::pair<const char*, std::function<void()>> ways[] = {
        {"press action", [this] { Press(left.opbSplash); }},
        {"Space", [this] { Key(left.opbSplash, Qt::Key_Space); }},
        {"Enter", [this] { Key(left.opbSplash, Qt::Key_Return); }},
    };
    for (const auto& [name, open] : ways) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(left.IsBookOpen());
        open();
        EXPECT_TRUE(left.IsBookOpen());
        EXPECT_TRUE(right.isVisible());
        left.CloseBook();
        // The closed book's cover never shows pressed.
        EXPECT_FALSE(left.opbSplash->isChecked());
        EXPECT_FALSE(left.opbSplash->isDown());
    }
}

// While the cover has the keyboard it draws a dotted frame just inside its
// edges; without the keyboard its face is as designed, plain.
TEST_F(AccessibilityTest, TheCoverDrawsAFocusFrameWhileItHasTheKeyboard)
{
    left.activateWindow();
    QCoreApplication::processEvents();
    ASSERT_TRUE(left.opbSplash->hasFocus());
    const QImage focused = left.opbSplash->grab().toImage();
    left.opbSplash->clearFocus();
    ASSERT_FALSE(left.opbSplash->hasFocus());
    const QImage plain = left.opbSplash->grab().toImage();
    const int row = 3;
    int framed = 0;
    for (int x = 3; x < plain.width() - 3; ++x) {
        EXPECT_EQ(plain.pixel(x, row), plain.pixel(3, row)) << "plain face at " << x;
        framed += focused.pixel(x, row) != plain.pixel(x, row);
    }
    EXPECT_GT(framed, plain.width() / 4);
}

// Under the closed cover the left page is not there for a screen reader;
// opening the book brings it back, closing takes it away again.
TEST_F(AccessibilityTest, PagesUnderTheCoverAreNotExposed)
{
    const std::vector<QWidget*> page = {left.txtMain, left.lblPage, left.lblMenu, left.lblBack};
    const auto expectExposed = [&](bool exposed) {
        for (QWidget* control : page) {
            EXPECT_EQ(Exposed(control), exposed) << control->metaObject()->className();
        }
        // Nor can the covered handle be pressed.
        EXPECT_EQ(Face(left.lblMenu)->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
                  exposed);
    };
    expectExposed(false);
    OpenBook();
    expectExposed(true);
    left.CloseBook();
    expectExposed(false);
}

// Each text box is named with its side and number at every display. (That a
// screen reader hears of each new name needs a bridge to one, which this
// platform has not: the end-to-end case listens for it.)
TEST_F(AccessibilityTest, PageBoxesAreNamedWithSideAndNumberAtEveryDisplay)
{
    OpenBook();
    MakePages(3);
    EXPECT_EQ(Face(left.txtMain)->text(QAccessible::Name), QStringLiteral("左ページ 1/3"));
    EXPECT_EQ(Face(right.txtMain)->text(QAccessible::Name), QStringLiteral("右ページ 2/3"));

    book.Display.TurnPage(TurnCode::Next);
    EXPECT_EQ(Face(left.txtMain)->text(QAccessible::Name), QStringLiteral("左ページ 2/3"));
    EXPECT_EQ(Face(right.txtMain)->text(QAccessible::Name), QStringLiteral("右ページ 3/3"));

    EXPECT_EQ(Face(left.lblPage)->text(QAccessible::Name), QStringLiteral("ページ番号"));
    EXPECT_EQ(Face(right.lblMenu)->text(QAccessible::Name), QStringLiteral("メニュー"));
}

// The Menu key and Shift+F10 in a page open that page's main menu at its
// text; a press of the handle by a screen reader opens it at the handle.
// The keyboard's request for the text box's own edit menu goes unanswered.
TEST_F(AccessibilityTest, MenuKeysAndTheHandleOpenThePagesMainMenu)
{
    OpenBook();
    MakePages(3);
    const auto within = [](QWidget* control, const QPoint& at) {
        return QRect(control->mapToGlobal(QPoint()), control->size()).contains(at);
    };
    Key(right.txtMain, Qt::Key_Menu);
    ASSERT_EQ(popups.Calls, std::vector<std::string>{"main right at"});
    EXPECT_TRUE(within(right.txtMain, popups.At)) << popups.At.x() << "," << popups.At.y();
    Key(left.txtMain, Qt::Key_F10, Qt::ShiftModifier);
    Key(left.txtMain, Qt::Key_F10);
    Key(left.txtMain, Qt::Key_F10, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_EQ(popups.Calls, (std::vector<std::string>{"main right at", "main left at"}));
    EXPECT_TRUE(within(left.txtMain, popups.At));

    // A menu that does open is closed at once, so that the test goes on.
    const auto editMenuShown = [](QWidget* target, QContextMenuEvent::Reason reason) {
        bool shown = false;
        QTimer::singleShot(0, [&shown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown = true;
                popup->close();
            }
        });
        QContextMenuEvent event(reason, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
        QCoreApplication::sendEvent(target, &event);
        QCoreApplication::processEvents();
        return shown;
    };
    EXPECT_FALSE(editMenuShown(left.txtMain, QContextMenuEvent::Keyboard));
    EXPECT_TRUE(editMenuShown(left.txtMain->viewport(), QContextMenuEvent::Mouse));

    EXPECT_EQ(Face(left.lblMenu)->role(), QAccessible::ButtonMenu);
    Press(left.lblMenu);
    ASSERT_EQ(popups.Calls.size(), 3u);
    EXPECT_EQ(popups.Calls.back(), "main left at");
    EXPECT_TRUE(QRect(left.lblMenu->mapToGlobal(QPoint()), left.lblMenu->size() + QSize(1, 1))
                    .contains(popups.At));
}

}  // namespace
