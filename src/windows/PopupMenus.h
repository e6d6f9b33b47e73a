#pragma once

#include <QPoint>

// The menus the page windows open, and the go-to-cover items that follow
// whether the book is open.
class PopupMenus {
public:
    virtual ~PopupMenus() = default;
    // Clears the menu target flags, sets the flag of the page (left or
    // right) and shows the main menu at the pointer; returns after the
    // chosen command has run.
    virtual void PopUpMainMenu(bool left) = 0;
    // The same from the keyboard or assistive technology, with the menu at
    // a point of the page (global pixels) rather than at the pointer.
    virtual void PopUpMainMenuAt(bool left, const QPoint& at) = 0;
    // Shows the page-switch menu at the pointer; the target flags stay.
    // `left` tells from which page, for the dialogs its commands open.
    virtual void PopUpPageMenu(bool left) = 0;
    // The go-to-cover items of the main and the tray menu.
    virtual void SetIndexItemsEnabled(bool enabled) = 0;
};
