#pragma once

#include <QPushButton>

#include "windows/PressableAccessible.h"

// The cover of the closed book: a push button carrying the book's title. It
// opens the book by its click; assistive technology presses it as a push
// button named with its caption. While it has the keyboard it draws a focus
// frame, whatever the style makes of a flat button.
class CoverButton : public QPushButton, public PressableControl {
    Q_OBJECT
public:
    explicit CoverButton(QWidget* parent);

    QAccessible::Role PressableRole() const override { return QAccessible::Button; }
    void AccessiblePress() override { click(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};
