#pragma once

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QWidget;

// The two popup menus of the program with every item in its order, its
// caption and its first visible and enabled state. Items are found by
// their object names (mnu_File_New, Tmnu_End, ...); the menus are children
// of the owner, which never shows.
class MenuTrees {
public:
    explicit MenuTrees(QWidget* owner);

    QMenu* frm_Click() const { return main_; }
    QMenu* mnu_Page() const { return page_; }
    QMenu* mnu_Font_Setting() const { return font_; }
    QMenu* mnu_BackColor_Setting() const { return color_; }
    QMenu* TrayIcon_Click() const { return tray_; }

    // The text of an item with a shortcut shown at its right edge. The key
    // is never bound: the page windows handle their keys themselves.
    static QString WithShortcutText(const QString& caption, const QKeySequence& keys);

private:
    void createMainMenu();
    void createPageMenu();
    void createFontMenu();
    void createColorMenu();
    void createTrayMenu();
    QMenu* createSubmenu(const char* name, const QString& caption);
    QAction* addItem(QMenu* menu, const char* name, const QString& caption, bool enabled = true,
                     bool visible = true);
    QAction* addSeparator(QMenu* menu, const char* name, bool visible = true);

    QWidget* owner_;
    QMenu* main_ = nullptr;
    QMenu* page_ = nullptr;
    QMenu* font_ = nullptr;
    QMenu* color_ = nullptr;
    QMenu* tray_ = nullptr;
};
