#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QSystemTrayIcon>
#include <QWidget>

#include "core/CommandGate.h"
#include "menus/DialogPlacement.h"
#include "menus/DialogRunner.h"
#include "menus/FontColorCommands.h"
#include "menus/MenuTarget.h"
#include "menus/MenuTrees.h"
#include "menus/PageCommands.h"
#include "menus/QtCommonDialog.h"
#include "menus/frmAbout.h"
#include "windows/PopupMenus.h"

class Book;
class FontTargets;
class MenuActions;
class MessageBox;
class QMenu;

// What frmDummy runs modally or hands to the desktop; empty members take
// the real ones. Tests answer dialogs and choose menu items through them.
struct DummyRunners {
    DialogRunner Dialogs;
    // Shows a menu at a point; returns once it has closed and the chosen
    // command has run.
    std::function<void(QMenu&, const QPoint&)> Menus;
    frmAbout::LinkOpener Links;
};

// The hidden owner of the popup menus, the common dialog cmdFile, the tray
// icon and the version window. It is never shown.
class frmDummy : public QWidget, public PopupMenus {
    Q_OBJECT

public:
    using Runners = DummyRunners;

    frmDummy(Book& book, MenuActions& actions, FontTargets& targets, MessageBox& messages,
             Runners runners = Runners());
    ~frmDummy() override;

    CommonDialog& cmdFile() { return cmdFile_; }
    // The one gate of every command: the menus here, the keys of the pages.
    CommandGate& Gate() { return gate_; }
    // The dialogs of a command chosen in a page's menu open over that page.
    void PlaceDialogsBy(DialogPlacement& placement) { placement_ = &placement; }

    // The menu target flags.
    bool LeftSelected() const { return target_.LeftSelected; }
    bool RightSelected() const { return target_.RightSelected; }
    void MenuFlagReset();

    // The menus are made at their first use: the cover is drawn without
    // them. The program makes them as soon as it is.
    void MakeMenus() const { Menus(); }
    QMenu* frm_Click() const { return Menus().frm_Click(); }
    QMenu* mnu_Page() const { return Menus().mnu_Page(); }
    QMenu* TrayIcon_Click() const { return Menus().TrayIcon_Click(); }
    QAction* Item(const char* name) const;

    // The right-click on a page's handle: clears the target flags, sets the
    // one of that page and pops up the main menu at the pointer.
    void PopUpMainMenu(bool left) override;
    void PopUpMainMenuAt(bool left, const QPoint& at) override;
    // The right-click on a page number: the page-switch menu alone.
    void PopUpPageMenu(bool left) override;
    // Pops up nothing while a command waits for an answer or a menu is
    // open, so each press of the icon shows one menu at most.
    void PopUpTrayMenu();

    void mnu_Index_Click();
    void mnu_End_Click();
    // The cover items can be chosen exactly while the book is open.
    void SetIndexItemsEnabled(bool enabled) override;

    void ShowAbout();
    void CloseAbout();
    frmAbout* About() const { return about_; }

    // Without a notification area the program runs on without the icon.
    // Asking for the area and drawing the icon can wait until the cover is
    // on screen, which the user is waiting for.
    void CreateTrayIcon();
    bool HasTrayIcon() const;
    void RemoveTrayIcon();

    static QIcon ProgramIcon();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void connectFileItems();
    void connectPageItems();
    void connectFontItems();
    void connectColorItems();
    void connectOtherItems();
    void connectItem(const char* name, std::function<void()> command);
    void popUp(QMenu* menu, DialogPlacement::Source source, const QPoint& at);
    // fromKeyboard: the menu opens on its first item.
    const MenuTrees& Menus() const;
    void popUpMainMenu(bool left, const QPoint& at, bool fromKeyboard);
    void trayActivated(QSystemTrayIcon::ActivationReason reason);

    Book& book_;
    MenuActions& actions_;
    Runners runners_;
    CommandGate gate_;
    MenuTarget target_;
    QtCommonDialog cmdFile_;
    PageCommands pageCommands_;
    FontColorCommands fontCommands_;
    mutable std::unique_ptr<MenuTrees> menus_;
    QSystemTrayIcon* tray_ = nullptr;
    bool trayRemoved_ = false;
    QPointer<frmAbout> about_;
    DialogPlacement* placement_ = nullptr;
};
