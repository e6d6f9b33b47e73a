#include "menus/DialogPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

DialogPlacement::DialogPlacement(Areas areas) : areas_(std::move(areas)) {}

void DialogPlacement::Attach(QDialog& dialog)
{
    dialog.removeEventFilter(this);
    dialog.installEventFilter(this);
}

DialogRunner DialogPlacement::Runner()
{
    return [this](QDialog& dialog) {
        Attach(dialog);
        return dialog.exec();
    };
}

QRect DialogPlacement::Centred(const QSize& size, const QRect& over, const QRect& screen)
{
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(over.center());
    if (placed.right() > screen.right()) {
        placed.moveRight(screen.right());
    }
    if (placed.bottom() > screen.bottom()) {
        placed.moveBottom(screen.bottom());
    }
    if (placed.left() < screen.left()) {
        placed.moveLeft(screen.left());
    }
    if (placed.top() < screen.top()) {
        placed.moveTop(screen.top());
    }
    return placed;
}

void DialogPlacement::place(QDialog& dialog) const
{
    const QRect over = areas_(current_);
    QScreen* screen = QGuiApplication::screenAt(over.center());
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    // The client area is placed, not the frame: its size is known before a
    // window manager adds a frame, and X keeps it where it was asked to be.
    dialog.setGeometry(Centred(dialog.size(), over, screen->availableGeometry()));
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || event->type() != QEvent::Show || event->spontaneous()) {
        return false;
    }
    // The dialog's own show handling settles its size (a message box sizes
    // itself to its text only there) and puts it over its owner; it is then
    // moved before its window is mapped, so it never shows elsewhere first.
    static_cast<QObject*>(dialog)->event(event);
    place(*dialog);
    return true;
}

DialogPlacement::FromPage::FromPage(DialogPlacement* placement, Source source)
    : placement_(placement)
{
    if (placement_ != nullptr) {
        previous_ = placement_->current_;
        placement_->current_ = source;
    }
}

DialogPlacement::FromPage::~FromPage()
{
    if (placement_ != nullptr) {
        placement_->current_ = previous_;
    }
}
