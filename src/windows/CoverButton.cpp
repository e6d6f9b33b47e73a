#include "windows/CoverButton.h"

#include <QPainter>

CoverButton::CoverButton(QWidget* parent) : QPushButton(parent)
{
    PressableAccessible::Install();
    setFlat(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

void CoverButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    // Styles draw a focus frame only after the keyboard moved the focus;
    // the cover has it from the start, and a keyboard user must see so.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    const int inset = 3;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}
