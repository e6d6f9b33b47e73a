#include "menus/LinkLabel.h"

#include <QKeyEvent>

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    PressableAccessible::Install();
    // Tab only: a press opens the link and must leave the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::keyPressEvent(QKeyEvent* event)
{
    // Enter here opens the link rather than pressing the window's default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit activated();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}
