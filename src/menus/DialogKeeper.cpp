#include "menus/DialogKeeper.h"

#include "windows/DialogTypeHint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>

DialogKeeper::DialogKeeper(QObject* parent) : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool DialogKeeper::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the show event after the native window exists and before it
    // maps it, when the window manager has yet to read the window's type.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog != nullptr && dialog->isWindow()) {
            DialogTypeHint::Apply(*dialog);
        }
        return false;
    }
    if (event->type() != QEvent::WindowStateChange) {
        return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow() || !dialog->isMinimized()) {
        return false;
    }
    // Not from inside the state change, which Qt is still handling.
    QTimer::singleShot(0, dialog, [dialog = QPointer<QDialog>(dialog)] {
        if (dialog != nullptr && dialog->isVisible() && dialog->isMinimized()) {
            dialog->setWindowState(dialog->windowState() & ~Qt::WindowMinimized);
            dialog->raise();
            dialog->activateWindow();
        }
    });
    return false;
}
