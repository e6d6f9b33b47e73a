#include "menus/frmDummy.h"

#include <exception>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "core/Book.h"
#include "menus/MenuActions.h"
#include "platform/Version.h"
#include "windows/Composition.h"

namespace {

using Pages = FontColorCommands::Pages;

DummyRunners WithDefaults(DummyRunners runners)
{
    if (!runners.Dialogs) {
        runners.Dialogs = ExecDialogRunner();
    }
    if (!runners.Menus) {
        runners.Menus = [](QMenu& menu, const QPoint& at) {
            Composition::ForgetCancelled();
            menu.exec(at);
        };
    }
    return runners;
}

// A modal box or dialog, or a menu, is waiting for the user. Requests over
// D-Bus reach the program past both, so they are looked at here.
bool WaitsForTheUser()
{
    return QApplication::activeModalWidget() != nullptr
           || QApplication::activePopupWidget() != nullptr;
}

// A screen reader presses an item of the open menu without closing it, as a
// click on the item would. The menus close first, so that the command runs
// as from a click, not refused as one coming while a menu is open.
void CloseMenuOf(QAction* item)
{
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr || !menu->actions().contains(item)) {
        return;
    }
    while (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
        if (QApplication::activePopupWidget() == popup) {
            break;
        }
    }
}

DialogPlacement::Source PageSource(bool left)
{
    return left ? DialogPlacement::Source::LeftPage : DialogPlacement::Source::RightPage;
}

}

frmDummy::frmDummy(Book& book, MenuActions& actions, FontTargets& targets, MessageBox& messages,
                   Runners runners)
    : QWidget(nullptr, Qt::Tool),
      book_(book),
      actions_(actions),
      runners_(WithDefaults(std::move(runners))),
      gate_(WaitsForTheUser),
      cmdFile_(this, messages, runners_.Dialogs),
      pageCommands_(book, target_),
      fontCommands_(book, cmdFile_, target_, targets)
{
    setObjectName(QStringLiteral("frmDummy"));
    setWindowTitle(QStringLiteral("Menu_Dummy"));
}

const MenuTrees& frmDummy::Menus() const
{
    if (menus_ == nullptr) {
        // Made on behalf of a caller that only reads: the menus are the
        // owner's children, their items connected to its commands.
        auto& self = const_cast<frmDummy&>(*this);
        menus_ = std::make_unique<MenuTrees>(&self);
        self.connectFileItems();
        self.connectPageItems();
        self.connectFontItems();
        self.connectColorItems();
        self.connectOtherItems();
    }
    return *menus_;
}

frmDummy::~frmDummy()
{
    RemoveTrayIcon();
    delete about_;
}

QIcon frmDummy::ProgramIcon()
{
    // The resources live in a static library, so they are registered by hand.
    Q_INIT_RESOURCE(menus);
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128}) {
        icon.addFile(QStringLiteral(":/icons/cardtsuzuri-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

QAction* frmDummy::Item(const char* name) const
{
    Menus();
    return findChild<QAction*>(QString::fromLatin1(name));
}

void frmDummy::MenuFlagReset()
{
    target_.MenuFlagReset();
}

void frmDummy::connectItem(const char* name, std::function<void()> command)
{
    // A command that fails (a page view refusing a value) has already done
    // what it could; the failure must not leave the event loop.
    QAction* item = Item(name);
    connect(item, &QAction::triggered, this, [this, item, command = std::move(command)] {
        CloseMenuOf(item);
        try {
            gate_.Run(command);
        } catch (const std::exception&) {
        }
    });
}

void frmDummy::connectFileItems()
{
    connectItem("mnu_File_New", [this] { actions_.NewBook(); });
    connectItem("mnu_File_Open", [this] { actions_.OpenBook(); });
    connectItem("mnu_File_Save", [this] { actions_.SaveBook(false); });
    connectItem("mnu_File_SaveAs", [this] { actions_.SaveBook(true); });
}

void frmDummy::connectPageItems()
{
    connectItem("mnu_Index", [this] { mnu_Index_Click(); });
    connectItem("mnu_Page_BeforeDouble", [this] { pageCommands_.TurnTwice(TurnCode::Previous); });
    connectItem("mnu_Page_NextDouble", [this] { pageCommands_.TurnTwice(TurnCode::Next); });
    connectItem("mnu_Page_Before", [this] { pageCommands_.Turn(TurnCode::Previous); });
    connectItem("mnu_Page_Next", [this] { pageCommands_.Turn(TurnCode::Next); });
    connectItem("mnu_Page_Top", [this] { pageCommands_.Turn(TurnCode::First); });
    connectItem("mnu_Page_End", [this] { pageCommands_.Turn(TurnCode::Last); });
    connectItem("mnu_Page_Insert", [this] { pageCommands_.Insert(); });
    connectItem("mnu_Page_Delete", [this] { pageCommands_.Delete(); });
}

void frmDummy::connectFontItems()
{
    connectItem("mnu_oddFont_Setting", [this] { fontCommands_.PageFont(Pages::Odd); });
    connectItem("mnu_evenFont_Setting", [this] { fontCommands_.PageFont(Pages::Even); });
    connectItem("mnu_thisFont_Setting", [this] { fontCommands_.PageFont(Pages::This); });
    connectItem("mnu_allFont_Setting", [this] { fontCommands_.PageFont(Pages::All); });
    connectItem("mnu_indexFont_Setting", [this] { fontCommands_.CoverFont(); });
}

void frmDummy::connectColorItems()
{
    connectItem("mnu_oddBackColor_Setting", [this] { fontCommands_.PageColor(Pages::Odd); });
    connectItem("mnu_evenBackColor_Setting", [this] { fontCommands_.PageColor(Pages::Even); });
    connectItem("mnu_thisBackColor_Setting", [this] { fontCommands_.PageColor(Pages::This); });
    connectItem("mnu_allBackColor_Setting", [this] { fontCommands_.PageColor(Pages::All); });
    connectItem("mnu_indexBackColor_Setting", [this] { fontCommands_.CoverColor(); });
}

void frmDummy::connectOtherItems()
{
    connectItem("mnu_About", [this] { ShowAbout(); });
    connectItem("mnu_End", [this] { mnu_End_Click(); });
    connectItem("Tmnu_About", [this] { ShowAbout(); });
    connectItem("Tmnu_Index", [this] { mnu_Index_Click(); });
    connectItem("Tmnu_End", [this] { mnu_End_Click(); });
}

void frmDummy::mnu_Index_Click()
{
    actions_.CloseBook();
}

void frmDummy::mnu_End_Click()
{
    actions_.End();
}

void frmDummy::SetIndexItemsEnabled(bool enabled)
{
    Item("mnu_Index")->setEnabled(enabled);
    Item("Tmnu_Index")->setEnabled(enabled);
}

void frmDummy::popUp(QMenu* menu, DialogPlacement::Source source, const QPoint& at)
{
    if (!gate_.Busy()) {
        const DialogPlacement::FromPage from(placement_, source);
        runners_.Menus(*menu, at);
    }
}

void frmDummy::PopUpMainMenu(bool left)
{
    popUpMainMenu(left, QCursor::pos(), false);
}

void frmDummy::PopUpMainMenuAt(bool left, const QPoint& at)
{
    popUpMainMenu(left, at, true);
}

void frmDummy::popUpMainMenu(bool left, const QPoint& at, bool fromKeyboard)
{
    // The flags belong to the command that may be waiting.
    if (gate_.Busy()) {
        return;
    }
    MenuFlagReset();
    if (left) {
        target_.LeftSelected = true;
    } else {
        target_.RightSelected = true;
    }
    QMenu* menu = Menus().frm_Click();
    if (fromKeyboard) {
        // Opened from the keyboard, the menu starts on its first item, as a
        // screen reader reads a menu by the item it is on; set once the
        // menu shows, which clears the item it was on before.
        QTimer::singleShot(0, menu, [menu] {
            if (menu->isVisible() && menu->activeAction() == nullptr) {
                menu->setActiveAction(menu->actions().value(0));
            }
        });
    }
    popUp(menu, PageSource(left), at);
}

void frmDummy::PopUpPageMenu(bool left)
{
    popUp(Menus().mnu_Page(), PageSource(left), QCursor::pos());
}

void frmDummy::PopUpTrayMenu()
{
    if (gate_.Busy()) {
        return;
    }
    // Let what already waits run first, as the icon's message did.
    QCoreApplication::processEvents();
    popUp(Menus().TrayIcon_Click(), DialogPlacement::Source::Book, QCursor::pos());
}

void frmDummy::ShowAbout()
{
    if (about_ == nullptr) {
        // A native window that is never mapped: the version window stands
        // over it as its transient, which keeps that window out of the task
        // bar. Made here, as the start has no need of it.
        create();
        about_ = new frmAbout(this, runners_.Links);
        about_->setWindowIcon(ProgramIcon());
    }
    Composition::ForgetCancelled();
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void frmDummy::CloseAbout()
{
    if (about_ != nullptr) {
        about_->close();
        delete about_;
    }
}

void frmDummy::CreateTrayIcon()
{
    // The tray menu's commands are in the main menu too.
    if (trayRemoved_ || !QSystemTrayIcon::isSystemTrayAvailable()) {
        return;
    }
    tray_ = new QSystemTrayIcon(ProgramIcon(), this);
    tray_->setToolTip(QString::fromUtf16(Version::Title));
    // Hosts that read the menu over D-Bus show it with its enabled states;
    // without it they are told there is none and a right press shows nothing.
    // An XEmbed icon pops this menu by itself on a right press, which then
    // counts as the open menu that keeps the activation below from a second.
    tray_->setContextMenu(Menus().TrayIcon_Click());
    // Queued: on X11 hiding the icon destroys the widget whose press handler
    // emits this signal, and the End command in the menu hides it.
    connect(tray_, &QSystemTrayIcon::activated, this, &frmDummy::trayActivated,
            Qt::QueuedConnection);
    tray_->show();
}

void frmDummy::trayActivated(QSystemTrayIcon::ActivationReason reason)
{
    // A press of either button opens the menu; double-clicks do nothing more.
    if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context) {
        PopUpTrayMenu();
    }
}

bool frmDummy::HasTrayIcon() const
{
    return tray_ != nullptr;
}

void frmDummy::RemoveTrayIcon()
{
    trayRemoved_ = true;
    if (tray_ != nullptr) {
        tray_->hide();
        // Removal may be asked for from a slot of the icon itself.
        tray_->deleteLater();
        tray_ = nullptr;
    }
}

void frmDummy::closeEvent(QCloseEvent* event)
{
    RemoveTrayIcon();
    QWidget::closeEvent(event);
}
