/*
 * Builds the program's popup menus: the page, font and colour submenus, the main popup that
 * contains them, and the tray menu, all parented to owner_. Every item, separator and submenu is
 * given an object name, so other code can find them by name. Keys appear only in the captions,
 * either written inline or added by WithShortcutText; no QAction here gets a shortcut set.
 */
#include "menus/MenuTrees.h"

#include <QAction>
#include <QMenu>

namespace {

// The captions that name keys carry them as part of their text, with the
// exact blanks the items have always had.
const QString IndexCaption = QStringLiteral("表紙ページ   Ctrl + Shift + ↑");
// Shared by the main and tray menus, so both show exactly the same text.
const QString EndCaption = QStringLiteral("終了           Esc");
const QString SettingCaption = QStringLiteral("カード綴の設定");
const QString HelpCaption = QStringLiteral("ヘルプ");
const QString AboutCaption = QStringLiteral("バージョン情報");

}

// The submenus are built first because createMainMenu adds page_, font_ and color_, which must
// already exist.
MenuTrees::MenuTrees(QWidget* owner) : owner_(owner)
{
    createPageMenu();
    createFontMenu();
    createColorMenu();
    createMainMenu();
    createTrayMenu();
}

// For example, "上書き保存" with Ctrl+S becomes "上書き保存\tCtrl+S"; NativeText gives the platform's own
// notation, such as ⌘S on macOS.
QString MenuTrees::WithShortcutText(const QString& caption, const QKeySequence& keys)
{
    // QMenu draws what follows a tab at the item's right edge.
    return caption + QLatin1Char('\t') + keys.toString(QKeySequence::NativeText);
}

QAction* MenuTrees::addItem(QMenu* menu, const char* name, const QString& caption, bool enabled,
                            bool visible)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setEnabled(enabled);
    action->setVisible(visible);
    return action;
}

QAction* MenuTrees::addSeparator(QMenu* menu, const char* name, bool visible)
{
    // QMenu::addSeparator returns an action too, so a separator can be named and hidden like an
    // item.
    QAction* action = menu->addSeparator();
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
}

QMenu* MenuTrees::createSubmenu(const char* name, const QString& caption)
{
    // The owner widget is the parent, so the menu is deleted with it.
    auto* menu = new QMenu(caption, owner_);
    menu->setObjectName(QString::fromLatin1(name));
    // The submenu's own action gets the same name, so a lookup among a menu's actions finds the
    // submenu as well.
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    return menu;
}

void MenuTrees::createMainMenu()
{
    // The caption is only the object name again; a popup that is not added to another menu shows
    // no title.
    main_ = createSubmenu("frm_Click", QStringLiteral("frm_Click"));
    addItem(main_, "mnu_File_New",
            WithShortcutText(QStringLiteral("カード綴新規作成"), QKeySequence(Qt::CTRL | Qt::Key_N)));
    addItem(main_, "mnu_File_Open",
            WithShortcutText(QStringLiteral("カード綴を開く"), QKeySequence(Qt::CTRL | Qt::Key_O)));
    addItem(main_, "mnu_File_Save",
            WithShortcutText(QStringLiteral("上書き保存"), QKeySequence(Qt::CTRL | Qt::Key_S)));
    addItem(main_, "mnu_File_SaveAs", QStringLiteral("名前を付けて保存"));
    addSeparator(main_, "mnu_Bar1");
    main_->addMenu(page_);
    // Built hidden, like mnu_Bar4 and the setting item below.
    addSeparator(main_, "mnu_Bar2", false);
    addItem(main_, "mnu_Page_Insert",
            WithShortcutText(QStringLiteral("ページの挿入"), QKeySequence(Qt::SHIFT | Qt::Key_Insert)));
    addItem(main_, "mnu_Page_Delete",
            WithShortcutText(QStringLiteral("このページを削除"), QKeySequence(Qt::SHIFT | Qt::Key_Delete)));
    addSeparator(main_, "mnu_Bar3");
    addSeparator(main_, "mnu_Bar4", false);
    main_->addMenu(font_);
    main_->addMenu(color_);
    addItem(main_, "mnu_Setting", SettingCaption, true, false);
    addSeparator(main_, "mnu_Bar5");
    // Help is added disabled, in both this menu and the tray menu.
    addItem(main_, "mnu_Help", HelpCaption, false);
    addItem(main_, "mnu_About", AboutCaption);
    addSeparator(main_, "mnu_Bar6");
    addItem(main_, "mnu_End", EndCaption);
}

void MenuTrees::createPageMenu()
{
    page_ = createSubmenu("mnu_Page", QStringLiteral("ページ切替え"));
    // The cover item is added disabled, here and in the tray menu.
    addItem(page_, "mnu_Index", IndexCaption, false);
    addSeparator(page_, "mnu_PageBar1");
    addItem(page_, "mnu_Page_BeforeDouble", QStringLiteral("１枚もどす(２ページ前）  Ctrl + ←"));
    addItem(page_, "mnu_Page_NextDouble", QStringLiteral("１枚めくる(２ページ後） \u3000Ctrl + →"));
    addSeparator(page_, "mnu_PageBar2");
    addItem(page_, "mnu_Page_Before", QStringLiteral("前のページ   Ctrl + Shift + ←"));
    addItem(page_, "mnu_Page_Next", QStringLiteral("次のページ   Ctrl + Shift + →"));
    addSeparator(page_, "mnu_PageBar3");
    addItem(page_, "mnu_Page_Top", QStringLiteral("先頭ページ   Ctrl + ↑"));
    addItem(page_, "mnu_Page_End", QStringLiteral("最終ページ   Ctrl + ↓"));
}

void MenuTrees::createFontMenu()
{
    font_ = createSubmenu("mnu_Font_Setting", QStringLiteral("フォントの変更"));
    addItem(font_, "mnu_oddFont_Setting", QStringLiteral("奇数ページ"));
    addItem(font_, "mnu_evenFont_Setting", QStringLiteral("偶数ページ"));
    addSeparator(font_, "mnu_FontBar1");
    addItem(font_, "mnu_thisFont_Setting", QStringLiteral("このページ"));
    addItem(font_, "mnu_allFont_Setting", QStringLiteral("すべてのページ"));
    addItem(font_, "mnu_indexFont_Setting", QStringLiteral("表紙"));
}

void MenuTrees::createColorMenu()
{
    color_ = createSubmenu("mnu_BackColor_Setting", QStringLiteral("背景色の変更"));
    addItem(color_, "mnu_oddBackColor_Setting", QStringLiteral("奇数ページ"));
    addItem(color_, "mnu_evenBackColor_Setting", QStringLiteral("偶数ページ"));
    addSeparator(color_, "mnu_BackColorBar1");
    addItem(color_, "mnu_thisBackColor_Setting", QStringLiteral("このページ"));
    addItem(color_, "mnu_allBackColor_Setting", QStringLiteral("すべてのページ"));
    addItem(color_, "mnu_indexBackColor_Setting", QStringLiteral("表紙"));
}

void MenuTrees::createTrayMenu()
{
    tray_ = createSubmenu("TrayIcon_Click", QStringLiteral("TrayIcon_Click"));
    // The tray menu repeats the main menu's setting, help, about and end items with the same
    // captions, enabled states and visibility, under its own Tmnu_ names.
    addItem(tray_, "Tmnu_Setting", SettingCaption, true, false);
    addItem(tray_, "Tmnu_Help", HelpCaption, false);
    addItem(tray_, "Tmnu_About", AboutCaption);
    addSeparator(tray_, "Tmnu_Bar1");
    addItem(tray_, "Tmnu_Index", IndexCaption, false);
    addItem(tray_, "Tmnu_End", EndCaption);
}
