#pragma once

#include "windows/PageLabel.h"
#include "windows/PressableAccessible.h"

// The handle of a page, by which the pointer drags the book and opens the
// page's main menu. Assistive technology sees a menu button whose press
// opens that menu.
class PageHandle : public PageLabel, public PressableControl {
    Q_OBJECT
public:
    explicit PageHandle(QWidget* parent);

    QAccessible::Role PressableRole() const override { return QAccessible::ButtonMenu; }
    void AccessiblePress() override { emit menuRequested(); }

signals:
    void menuRequested();
};
