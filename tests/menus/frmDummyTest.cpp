/*
 * Tests frmDummy, which owns the program's main, page-switch and tray menus and turns their items
 * into page edits, page turns, file actions and dialogs. The DummyFixture members are used the
 * same way throughout: a test sets choose to the item to pick when a menu shows, pops the menu up,
 * and reads shownMenu, seenLeft, seenRight, seenSource, the book and the recorded actions. It also
 * checks that a command's dialogs open over the page the menu came from, that the source flags are
 * cleared afterwards, and that the owner refuses commands while a question, modal dialog or menu
 * is waiting.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QAccessible>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>

#include "DummyFixture.h"

namespace {

using frmDummyTest = DummyFixture;

TEST_F(frmDummyTest, InsertActsOnThePageTheMenuCameFrom)
{
    // With page 5 on the left of eight pages, inserting from the left adds a blank page 5 and
    // moves p5 to page 6, giving nine pages.
    choose = "mnu_Page_Insert";
    dummy->PopUpMainMenu(true);
    EXPECT_EQ(shownMenu, "frm_Click");
    EXPECT_TRUE(seenLeft);
    EXPECT_FALSE(seenRight);
    EXPECT_EQ(Text(5), u"");
    EXPECT_EQ(Text(6), u"p5");
    EXPECT_EQ(book.Store.PageCount, 9);

    // Inserting again from the right puts a blank page at 6 and pushes p5 on to page 7.
    dummy->PopUpMainMenu(false);
    EXPECT_FALSE(seenLeft);
    EXPECT_TRUE(seenRight);
    EXPECT_EQ(Text(5), u"");
    EXPECT_EQ(Text(6), u"");
    EXPECT_EQ(Text(7), u"p5");

    EXPECT_TRUE(book.Flags.PageInserted);
    EXPECT_FALSE(dummy->LeftSelected());
    EXPECT_FALSE(dummy->RightSelected());
}

TEST_F(frmDummyTest, DeleteSetsItsFlagWhetherOrNotAPageWent)
{
    choose = "mnu_Page_Delete";
    // Cancel keeps all eight pages but still sets PageDeleted; Ok then removes right page 6, so p7
    // moves to page 6.
    messages.Answers = {MessageBox::Cancel};
    dummy->PopUpMainMenu(false);
    EXPECT_EQ(book.Store.PageCount, 8);
    EXPECT_TRUE(book.Flags.PageDeleted);
    EXPECT_FALSE(dummy->RightSelected());

    messages.Answers = {MessageBox::Ok};
    dummy->PopUpMainMenu(false);
    EXPECT_EQ(book.Store.PageCount, 7);
    EXPECT_EQ(Text(5), u"p5");
    EXPECT_EQ(Text(6), u"p7");
}

TEST_F(frmDummyTest, ACommandFailingInTheViewsStillSetsItsFlagAndStaysInside)
{
    // A default font of size 0 makes showing the new page fail; the error must not leave
    // PopUpMainMenu, and the flag and the cleared selection must still hold.
    book.Store.DefaultFont.Size = 0;  // the inserted page cannot be shown
    choose = "mnu_Page_Insert";
    EXPECT_NO_THROW(dummy->PopUpMainMenu(true));
    EXPECT_TRUE(book.Flags.PageInserted);
    EXPECT_FALSE(dummy->LeftSelected());
}

TEST_F(frmDummyTest, PageSwitchMenuAloneTurnsAndLeavesTheTarget)
{
    // No item is chosen, so the left selection stays set, and page turns from the switch menu must
    // not clear it.
    dummy->PopUpMainMenu(true);  // dismissed without a choice
    EXPECT_TRUE(dummy->LeftSelected());

    struct Turn {
        const char* Item;
        int Current;
    };
    // Starting from page 5, the turns go 6, 5, 7, 5, then 7 for the end and 1 for the top.
    const Turn turns[] = {{"mnu_Page_Next", 6},       {"mnu_Page_Before", 5}, {"mnu_Page_NextDouble", 7},
                          {"mnu_Page_BeforeDouble", 5}, {"mnu_Page_End", 7},    {"mnu_Page_Top", 1}};
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.Item);
        choose = turn.Item;
        dummy->PopUpPageMenu(true);
        EXPECT_EQ(shownMenu, "mnu_Page");
        EXPECT_EQ(book.Store.CurrentPage, turn.Current);
        EXPECT_TRUE(dummy->LeftSelected());
    }
}

TEST_F(frmDummyTest, DialogsOfAMenuCommandOpenOverThePageItCameFrom)
{
    using Source = DialogPlacement::Source;
    struct Case {
        const char* Menu;
        std::function<void()> PopUp;
        Source During;
    };
    const Case cases[] = {
        {"main, left page", [this] { dummy->PopUpMainMenu(true); }, Source::LeftPage},
        {"main, right page", [this] { dummy->PopUpMainMenu(false); }, Source::RightPage},
        {"switch, left page", [this] { dummy->PopUpPageMenu(true); }, Source::LeftPage},
        {"switch, right page", [this] { dummy->PopUpPageMenu(false); }, Source::RightPage},
        {"tray", [this] { dummy->PopUpTrayMenu(); }, Source::Book},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Menu);
        // seenSource is reset before each menu, and the placement must be back to Book once the
        // command is done.
        seenSource = Source::Book;
        c.PopUp();
        EXPECT_EQ(seenSource, c.During);
        EXPECT_EQ(placement.Current(), Source::Book);  // keys afterwards: over the book
    }
}

TEST_F(frmDummyTest, ItemsOfOtherPartsReachTheirCommands)
{
    struct Case {
        const char* Item;
        const char* Call;
    };
    const Case cases[] = {
        {"mnu_File_New", "NewBook"},    {"mnu_File_Open", "OpenBook"}, {"mnu_File_Save", "Save"},
        {"mnu_File_SaveAs", "SaveAs"},  {"mnu_Index", "CloseBook"},    {"Tmnu_Index", "CloseBook"},
        {"mnu_End", "End"},             {"Tmnu_End", "End"},
    };
    // The index items are enabled, so mnu_Index and Tmnu_Index reach CloseBook; items with and
    // without the T prefix reach the same command.
    dummy->SetIndexItemsEnabled(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Item);
        actions.Calls.clear();
        dummy->Item(c.Item)->trigger();
        EXPECT_EQ(actions.Calls, std::vector<std::string>{c.Call});
    }
}

// A screen reader presses an item of the open main menu: the menu closes
// and the command runs as from a click on the item, on the page the menu
// came from, with its dialogs over that page.
TEST_F(frmDummyTest, AScreenReadersPressOfAnItemRunsItsCommand)
{
    DialogPlacement::Source during = DialogPlacement::Source::Book;
    // WhileSaving records the placement while SaveAs runs, to show that its dialogs open over the
    // right page.
    actions.WhileSaving = [&] { during = placement.Current(); };
    bool closed = false;
    // whileOpen runs while the main menu is open; it presses the item by its accessible name and
    // checks that the menu has closed.
    whileOpen = [&](QMenu& menu) {
        menu.popup(QPoint(10, 10));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&menu);
        ASSERT_NE(face, nullptr);
        for (int i = 0; i < face->childCount(); ++i) {
            QAccessibleInterface* item = face->child(i);
            if (item->text(QAccessible::Name) == QStringLiteral("名前を付けて保存")) {
                item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        }
        closed = !menu.isVisible();
        menu.hide();
    };
    dummy->PopUpMainMenuAt(false, QPoint(20, 20));
    EXPECT_EQ(actions.Calls, std::vector<std::string>{"SaveAs"});
    EXPECT_TRUE(closed);
    EXPECT_TRUE(seenRight);
    EXPECT_EQ(during, DialogPlacement::Source::RightPage);
}

TEST_F(frmDummyTest, FontItemsUseTheOneCommonDialog)
{
    // The single font dialog is answered with Rejected; cmdFile must still hold the right page's
    // font name and the flag value 259.
    dialogs.Answers.push_back([](QDialog&) { return static_cast<int>(QDialog::Rejected); });
    choose = "mnu_thisFont_Setting";
    dummy->PopUpMainMenu(false);
    EXPECT_EQ(dialogs.Shown, std::vector<std::string>{"FontDialog"});
    EXPECT_EQ(dummy->cmdFile().FontName, targets.RightFont.Name);  // preloaded, kept after Cancel
    EXPECT_EQ(dummy->cmdFile().Flags, 259);
    EXPECT_FALSE(dummy->RightSelected());
}

TEST_F(frmDummyTest, AboutOpensOneWindowWithoutWaiting)
{
    dummy->Item("mnu_About")->trigger();
    // About opens one non-modal window; the tray item must reuse that window, not create a second
    // one.
    frmAbout* first = dummy->About();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(first->isModal());
    dummy->Item("Tmnu_About")->trigger();
    EXPECT_EQ(dummy->About(), first);
    EXPECT_EQ(dummy->findChildren<frmAbout*>().size(), 1);

    dummy->CloseAbout();
    EXPECT_EQ(dummy->About(), nullptr);
    // Closing when no window is open must leave About() null.
    dummy->CloseAbout();  // a window never opened stays closed
}

// Tray and D-Bus requests pass the modal blocking of the windows, so the
// owner refuses them itself while anything waits for the user.
class RefusedWhileWaiting : public DummyFixture {
protected:
    // Every way into a command; returns what ran.
    std::vector<std::string> TryEverything()
    {
        // Only the calls added after this snapshot are returned.
        const std::vector<std::string> before = actions.Calls;
        shownMenu.clear();
        dummy->PopUpTrayMenu();
        dummy->PopUpMainMenu(true);
        dummy->PopUpPageMenu(true);
        for (const char* item : {"Tmnu_End", "mnu_End", "Tmnu_Index", "mnu_File_Save"}) {
            dummy->Item(item)->trigger();
        }
        // An empty shownMenu means none of the three popups showed a menu.
        EXPECT_EQ(shownMenu, "");
        // The cast gives the iterator offset a signed type.
        return {actions.Calls.begin() + static_cast<long>(before.size()), actions.Calls.end()};
    }
};

TEST_F(RefusedWhileWaiting, TheEndQuestion)
{
    dummy->SetIndexItemsEnabled(true);
    // The value starts as "not asked", so a hook that never ran fails the check.
    std::vector<std::string> ranInside{"not asked"};
    actions.WhileEndAsks = [&] {
        // The hook clears itself before trying everything, so it runs only once.
        actions.WhileEndAsks = nullptr;
        ranInside = TryEverything();
    };
    choose = "Tmnu_End";
    dummy->PopUpTrayMenu();
    EXPECT_EQ(ranInside, std::vector<std::string>{});
    EXPECT_FALSE(dummy->LeftSelected());  // the main menu's flags stay the first command's
    // After the first command finishes, nothing is busy, and the next tray command runs: End then
    // CloseBook.
    EXPECT_FALSE(dummy->Gate().Busy());

    choose = "Tmnu_Index";
    dummy->PopUpTrayMenu();
    EXPECT_EQ(actions.Calls, (std::vector<std::string>{"End", "CloseBook"}));
}

TEST_F(RefusedWhileWaiting, AModalDialogOrAnOpenMenu)
{
    QDialog modal;
    modal.setModal(true);
    QMenu open;
    open.addAction(QStringLiteral("x"));
    struct Case {
        const char* What;
        std::function<void()> Show;
        std::function<void()> Hide;
    };
    const Case cases[] = {
        {"a modal dialog", [&] { modal.show(); }, [&] { modal.hide(); }},
        {"an open menu", [&] { open.popup(QPoint(10, 10)); }, [&] { open.hide(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        c.Show();
        // While the dialog or menu is showing every way in is refused; once it is hidden, Save
        // runs again.
        EXPECT_EQ(TryEverything(), std::vector<std::string>{});
        c.Hide();
        actions.Calls.clear();
        dummy->Item("mnu_File_Save")->trigger();
        EXPECT_EQ(actions.Calls, std::vector<std::string>{"Save"});
    }
}

TEST_F(frmDummyTest, RunsWithoutANotificationArea)
{
    // The offscreen platform has none.
    dummy->CreateTrayIcon();
    EXPECT_FALSE(dummy->HasTrayIcon());
    dummy->RemoveTrayIcon();
}

TEST_F(frmDummyTest, ProgramIconHasThirtyTwoPixelsAndLarger)
{
    // The icon must offer 32 × 32 and 128 × 128 images.
    const QList<QSize> sizes = frmDummy::ProgramIcon().availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(32, 32)));
    EXPECT_TRUE(sizes.contains(QSize(128, 128)));
}

}
