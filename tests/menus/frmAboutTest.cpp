/*
 * Tests the frmAbout window: its captions, colours and positions (given in twips and turned into
 * pixels at the screen's dpi), its fixed size, and that no control overlaps another. It also
 * checks the underline that follows the pointer or keyboard focus onto the two link labels, and
 * opening a link by mouse, keyboard or screen reader. Opening goes through the callback passed at
 * construction, which here only records each URL in opened. Closing by Esc or by the button
 * deletes the window later; the QPointer member shows that deletion and makes the fixture's delete
 * harmless afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <QAccessible>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "MenusFixture.h"
#include "menus/frmAbout.h"
#include "platform/Version.h"

namespace {

class frmAboutTest : public ::testing::Test {
protected:
    frmAboutTest()
    {
        TestApplication();
        // The callback stores each URL instead of opening it, so the tests can count and compare
        // what was opened.
        about = new frmAbout(nullptr, [this](const QUrl& url) { opened.push_back(url); });
        about->show();
    }
    ~frmAboutTest() override { delete about; }

    QWidget* Control(const char* name) const { return about->findChild<QWidget*>(QString::fromLatin1(name)); }
    bool Underlined(const char* name) const { return Control(name)->font().underline(); }
    // There are 1440 twips per inch, so 1508 twips at 96 dpi gives 1508 × 96 / 1440 = 100.5, which
    // rounds to 101 pixels.
    int Pixels(int twips, double dpi) const { return qRound(twips * dpi / 1440.0); }

    void Move(QWidget* over)
    {
        // The event is sent at local point (2,2) with its matching global point; sendEvent
        // delivers it at once, so the underline can be checked on the next line.
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(over, &move);
    }

    void Press(QWidget* over, Qt::MouseButton button)
    {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), over->mapToGlobal(QPointF(2, 2)), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(over, &press);
    }

    QPointer<frmAbout> about;
    std::vector<QUrl> opened;
};

// Expected caption, top-left corner in twips and text colour of one label.
struct LabelRow {
    const char* Name;
    QString Text;
    int Left, Top;
    QColor Color;
};

TEST_F(frmAboutTest, CaptionsColoursAndPlaces)
{
    EXPECT_EQ(about->windowTitle(), QStringLiteral("カード綴のﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_FALSE(about->isModal());
    const double dpiX = about->screen()->logicalDotsPerInchX();
    const double dpiY = about->screen()->logicalDotsPerInchY();
    const LabelRow rows[] = {
        {"lblVersion", QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.1.8"), 1508, 60, Qt::black},
        {"lblProgrammer", QStringLiteral("作者   ： カード綴 開発チーム"), 90, 330, Qt::black},
        {"lblEmailTitle", QStringLiteral("E_Mail ： "), 90, 570, Qt::black},
        {"lblEmailAddress", QString::fromUtf8(Version::MailAddress), 780, 570, Qt::blue},
        {"lblWebTitle", QStringLiteral("Web\u3000  ： "), 90, 810, Qt::black},
        {"lblWebAddress", QString::fromUtf8(Version::WebAddress), 810, 810, Qt::blue},
    };
    for (const LabelRow& row : rows) {
        SCOPED_TRACE(row.Name);
        auto* label = qobject_cast<QLabel*>(Control(row.Name));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), row.Text);
        // Only a minimum is checked for y, while x is checked exactly below.
        EXPECT_GE(label->y(), Pixels(row.Top, dpiY));  // lower only where the row above needs room
        if (row.Color == Qt::blue) {  // a link stands clear of its caption
            // The row at 570 twips is the mail row; the other link row is the web row.
            const QWidget* title = Control(row.Top == 570 ? "lblEmailTitle" : "lblWebTitle");
            // geometry().right() is the last pixel of the caption, so +1 is the first free pixel;
            // the link sits at whichever is further right, that pixel or its own twips position.
            EXPECT_EQ(label->x(), std::max(Pixels(row.Left, dpiX), title->geometry().right() + 1));
        } else {
            EXPECT_EQ(label->x(), Pixels(row.Left, dpiX));
        }
        EXPECT_EQ(label->palette().color(QPalette::WindowText), row.Color);
        EXPECT_FALSE(label->font().underline());
    }
    const QFont version = Control("lblVersion")->font();
    EXPECT_TRUE(version.bold());
    EXPECT_DOUBLE_EQ(version.pointSizeF(), 9.75);

    auto* close = qobject_cast<QPushButton*>(Control("cmdClose"));
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->text(), QStringLiteral("閉じる"));
    EXPECT_TRUE(close->isDefault());
    // The window is at least 3795 × 1425 twips, and equal minimum and maximum sizes mean it cannot
    // be resized.
    EXPECT_GE(about->height(), Pixels(1425, dpiY));
    EXPECT_GE(about->width(), Pixels(3795, dpiX));
    EXPECT_LT(Control("lblWebAddress")->geometry().right(), about->width());
    EXPECT_EQ(about->minimumSize(), about->maximumSize());
}

// The test program also runs on offscreen screens of 144 and 192 dpi, which
// name their density in CARDTSUZURI_TEST_DPI.
TEST_F(frmAboutTest, NoControlsOverlapAndEveryCaptionFitsWhole)
{
    if (const char* dpi = std::getenv("CARDTSUZURI_TEST_DPI")) {
        const QScreen* screen = about->screen();
        // Logical dpi times the device pixel ratio must match the named density, for example 96 ×
        // 2 = 192.
        ASSERT_DOUBLE_EQ(screen->logicalDotsPerInchY() * screen->devicePixelRatio(), std::atof(dpi));
    }
    const QList<QWidget*> controls = about->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // Seven direct children are expected, six labels and the close button; any other child changes
    // this count.
    ASSERT_EQ(controls.size(), 7);
    for (qsizetype i = 0; i < controls.size(); ++i) {
        const QWidget* control = controls[i];
        const QRect place = control->geometry();
        SCOPED_TRACE(control->objectName().toStdString());
        EXPECT_TRUE(about->rect().contains(place));
        if (auto* label = qobject_cast<const QLabel*>(control)) {
            const QFontMetrics metrics = label->fontMetrics();
            // A label must be as wide as its text's advance and as tall as one line, so no caption
            // is clipped.
            EXPECT_GE(place.width(), metrics.horizontalAdvance(label->text()));
            EXPECT_GE(place.height(), metrics.height());
        } else {
            EXPECT_GE(place.width(), control->sizeHint().width());
            EXPECT_GE(place.height(), control->sizeHint().height());
        }
        // Starting at i + 1 compares each pair once.
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            EXPECT_FALSE(place.intersects(controls[j]->geometry())) << "overlaps " << controls[j]->objectName().toStdString();
        }
    }
}

TEST_F(frmAboutTest, TheLinkUnderThePointerIsUnderlined)
{
    struct Step {
        const char* Over;  // nullptr: the window's own surface
        bool Mail, Web;
    };
    // A link stays underlined while the pointer moves over captions, the button or the programmer
    // line. It loses the underline only over the bare window surface or the other link.
    const Step steps[] = {
        {"lblEmailAddress", true, false}, {"lblEmailTitle", true, false}, {"cmdClose", true, false},
        {"lblProgrammer", true, false},   {nullptr, false, false},        {"lblWebAddress", false, true},
        {"lblEmailAddress", true, false}, {"lblWebAddress", false, true}, {"lblWebTitle", false, true},
        {nullptr, false, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Over ? step.Over : "surface");
        // nullptr stands for the window itself.
        Move(step.Over ? Control(step.Over) : about.data());
        EXPECT_EQ(Underlined("lblEmailAddress"), step.Mail);
        EXPECT_EQ(Underlined("lblWebAddress"), step.Web);
    }
}

TEST_F(frmAboutTest, AnyButtonOnALinkOpensItsAddress)
{
    // Left and right buttons both open a link; the press on the mail caption must open nothing,
    // leaving two URLs.
    Press(Control("lblWebAddress"), Qt::LeftButton);
    Press(Control("lblEmailAddress"), Qt::RightButton);
    Press(Control("lblEmailTitle"), Qt::LeftButton);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(Version::WebAddress)));
    // The mail link opens as a mailto URL whose path is the address.
    EXPECT_EQ(opened[1].scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(opened[1].path(), QString::fromUtf8(Version::MailAddress));
    EXPECT_TRUE(about->isVisible());
}

// Without a pointer: Tab goes from the button to the mail link and on to the
// web link, the one with the keyboard shows underlined, Enter opens it and
// the window stays; a screen reader sees links it can press. Enter on the
// button, where the window opens, still closes it.
TEST_F(frmAboutTest, TheKeyboardAndScreenReadersReachAndOpenTheLinks)
{
    const auto key = [this](Qt::Key code) {
        QKeyEvent press(QEvent::KeyPress, code, Qt::NoModifier);
        // Each key goes to whichever widget has focus at that moment.
        QApplication::sendEvent(about->focusWidget(), &press);
    };
    // Focus moves are told to an active window only.
    about->activateWindow();
    // Processing events lets the activation take effect before focus is checked.
    QCoreApplication::processEvents();
    ASSERT_TRUE(about->isActiveWindow());
    ASSERT_EQ(about->focusWidget(), Control("cmdClose"));
    key(Qt::Key_Tab);
    ASSERT_EQ(about->focusWidget(), Control("lblEmailAddress"));
    EXPECT_TRUE(Underlined("lblEmailAddress"));
    // Return opens the mail link, and Enter on the keypad later opens the web link, so both keys
    // must work.
    key(Qt::Key_Return);
    key(Qt::Key_Tab);
    ASSERT_EQ(about->focusWidget(), Control("lblWebAddress"));
    EXPECT_FALSE(Underlined("lblEmailAddress"));
    EXPECT_TRUE(Underlined("lblWebAddress"));
    key(Qt::Key_Enter);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("mailto:") + QString::fromUtf8(Version::MailAddress));
    EXPECT_EQ(opened[1], QUrl(QString::fromUtf8(Version::WebAddress)));
    EXPECT_TRUE(about->isVisible());

    QAccessibleInterface* web = QAccessible::queryAccessibleInterface(Control("lblWebAddress"));
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->role(), QAccessible::Link);
    EXPECT_EQ(web->text(QAccessible::Name), QString::fromUtf8(Version::WebAddress));
    ASSERT_NE(web->actionInterface(), nullptr);
    // A press through the accessibility interface opens the web link a third time; events are
    // processed before counting.
    web->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened[2], QUrl(QString::fromUtf8(Version::WebAddress)));

    // Tab from the web link wraps back to the close button, where Return closes the window.
    key(Qt::Key_Tab);
    ASSERT_EQ(about->focusWidget(), Control("cmdClose"));
    key(Qt::Key_Return);
    EXPECT_FALSE(about->isVisible());
}

TEST_F(frmAboutTest, EscAndTheButtonCloseAndUnloadTheWindow)
{
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(about.data(), &esc);
    EXPECT_FALSE(about->isVisible());
    // The close is followed by a deferred deletion; delivering it must leave the QPointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());

    // A second window checks the button path with a callback that ignores URLs.
    about = new frmAbout(nullptr, [](const QUrl&) {});
    about->show();
    qobject_cast<QPushButton*>(Control("cmdClose"))->click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(about.isNull());
}

}
