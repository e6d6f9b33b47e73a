#include "WindowFixture.h"

#include <algorithm>

#include <QAccessible>

#include "windows/Announcer.h"

namespace {

// What assistive technology is told, in order: the notification shown with
// its words, and the left page's text box taking the keyboard and its text.
class Recorder : public QObject {
public:
    QWidget* Notice = nullptr;
    std::vector<QString> Notices;
    std::vector<std::string> LeftPage;  // "focus", "text"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show && watched == Notice) {
            Notices.push_back(Notice->accessibleName());
        } else if (event->type() == QEvent::FocusIn) {
            LeftPage.push_back("focus");
        }
        return false;
    }
};

// The control that assistive technology sees in the notification role.
QWidget* NoticeOf(QWidget& window)
{
    for (QWidget* child : window.findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
        if (face != nullptr && face->role() == QAccessible::Notification) {
            return child;
        }
    }
    return nullptr;
}

class AnnouncerTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
        left.activateWindow();
        MakePages(6, 1);
        QCoreApplication::processEvents();
        record.Notice = NoticeOf(left);
        ASSERT_NE(record.Notice, nullptr);
        record.Notice->installEventFilter(&record);
        left.txtMain->installEventFilter(&record);
        QObject::connect(left.txtMain, &QTextEdit::textChanged, &record,
                         [this] { record.LeftPage.push_back("text"); });
    }

    // Lets the event loop run, as it does once a command has ended.
    std::vector<std::string> Notices()
    {
        QCoreApplication::processEvents();
        std::vector<std::string> words;
        for (const QString& notice : std::exchange(record.Notices, {})) {
            words.push_back(notice.toStdString());
        }
        return words;
    }

    // The book opened from its cover and settled, with the keyboard on the
    // left page: the offscreen screen, unlike a window manager, hands the
    // keyboard to the right page as it shows.
    void OpenWithKeyboardOnLeft()
    {
        OpenBook();
        QCoreApplication::processEvents();
        GiveKeyboardTo(left);
        record.Notices.clear();
    }

    static void GiveKeyboardTo(PageWindow& page)
    {
        QApplication::setActiveWindow(&page);
        page.txtMain->setFocus();
        QCoreApplication::processEvents();
    }

    Announcer announcer{left, right};
    Recorder record;
};

using Words = std::vector<std::string>;

// The book opened from its cover names the page that has the keyboard, once.
TEST_F(AnnouncerTest, TheOpenedBookSaysItsPage)
{
    OpenBook();
    const Words said = Notices();
    ASSERT_EQ(said.size(), 1u);
    EXPECT_TRUE(said[0] == "左ページ 1/6 p1" || said[0] == "右ページ 2/6 p2") << said[0];
}

// Each command speaks once, after it has ended, with the page the keyboard
// is on then: a leaf turn shows both pages twice, an insert and a delete
// show them once.
TEST_F(AnnouncerTest, EachCommandSaysTheKeyboardsPageOnceWithItsFinalState)
{
    OpenWithKeyboardOnLeft();
    keys.Run(VirtualKey::Right, ShiftState::Ctrl, true);
    EXPECT_EQ(announcer.Pending(), QString()) << "the words are left for the end of the command";
    EXPECT_EQ(Notices(), Words{"左ページ 3/6 p3"});

    GiveKeyboardTo(right);
    keys.Run(VirtualKey::Left, ShiftState::CtrlShift, true);
    EXPECT_EQ(Notices(), Words{"右ページ 3/6 p3"});

    // The new page goes in on the left and takes the keyboard: it is said,
    // empty, even though the keyboard was on the right.
    keys.Run(VirtualKey::Insert, 0, true);
    EXPECT_EQ(Notices(), Words{"左ページ 2/7"});

    // The same words again are said again.
    GiveKeyboardTo(right);
    for (int round = 0; round < 2; ++round) {
        keys.Run(VirtualKey::Right, ShiftState::CtrlShift, true);
        keys.Run(VirtualKey::Left, ShiftState::CtrlShift, true);
        EXPECT_EQ(Notices(), Words{"右ページ 3/7 p2"}) << round;
    }

    // The new, empty page goes again, and the opening steps back a page.
    GiveKeyboardTo(left);
    keys.Run(VirtualKey::Delete, 0, true);
    EXPECT_EQ(Notices(), Words{"左ページ 1/6 p1"});
}

// Words of their own (a save, a search) win over the page their command
// showed; a text of several lines is said as one line.
TEST_F(AnnouncerTest, WordsOfTheCommandWinOverItsPageAndLinesAreJoined)
{
    OpenWithKeyboardOnLeft();
    book.Store.PageText(5) = u"cat\r\nkatze  ";
    book.Display.TurnPage(TurnCode::Last);
    announcer.Announce(QStringLiteral("保存しました"));
    EXPECT_EQ(Notices(), Words{"保存しました"});

    book.Display.TurnPage(TurnCode::Last);
    EXPECT_EQ(Notices(), Words{"左ページ 5/6 cat katze"});
    EXPECT_EQ(announcer.Announced(), QStringLiteral("左ページ 5/6 cat katze"));
}

// A page under the practice sheet hides its text box; its answer is never
// said.
TEST_F(AnnouncerTest, ACoveredPageIsSaidWithoutItsText)
{
    OpenWithKeyboardOnLeft();
    left.txtMain->hide();
    book.Display.TurnPage(TurnCode::Last);
    EXPECT_EQ(Notices(), Words{"左ページ 5/6（隠れています）"});
}

// While the cover is shut no page has the keyboard, and nothing is said of
// pages shown under it.
TEST_F(AnnouncerTest, PagesShownUnderTheCoverAreNotSaid)
{
    book.Display.TurnPage(TurnCode::Next);
    EXPECT_EQ(Notices(), Words{});
}

// The opened book's page takes the keyboard before its text goes in, so
// that a screen reader reads the page rather than taking the text for the
// keyboard's move.
TEST_F(AnnouncerTest, TheOpenedPageTakesTheKeyboardBeforeItsText)
{
    record.LeftPage.clear();
    OpenBook();
    ASSERT_FALSE(record.LeftPage.empty());
    EXPECT_EQ(record.LeftPage.front(), "focus");
    EXPECT_NE(std::find(record.LeftPage.begin(), record.LeftPage.end(), "text"),
              record.LeftPage.end());
}

}  // namespace
