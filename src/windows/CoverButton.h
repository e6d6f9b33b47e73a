#pragma once

#include <QPushButton>
#include <QStringList>

#include "windows/PressableAccessible.h"

class QPainter;

// The cover of the closed book. Its caption, the book's name, wraps onto a
// second line at any character, as Japanese has no blanks to wrap at; a name
// too long for two lines shows its beginning and ends in "…". The button's
// text stays the whole name, for whoever reads it out: assistive technology
// presses it as a push button named with its caption. While it has the
// keyboard it draws a focus frame, whatever the style makes of a flat button.
class CoverButton : public QPushButton, public PressableControl {
    Q_OBJECT
public:
    explicit CoverButton(QWidget* parent);

    QAccessible::Role PressableRole() const override { return QAccessible::Button; }
    void AccessiblePress() override { click(); }

    // The caption as the cover draws it, line by line.
    QStringList CaptionLines() const;
    // The width a line of the caption may take.
    double CaptionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintFocusFrame(QPainter& painter) const;
    double VisibleHeight() const;
    int CaptionLineCount() const;
};
