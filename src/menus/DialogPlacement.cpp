#include "menus/DialogPlacement.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

#include "windows/FrameExtents.h"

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

QRect DialogPlacement::Centred(const QSize& size, const QRect& over, const QRect& screen,
                              const QMargins& frame)
{
    QRect placed(QPoint(0, 0), size);
    placed.moveCenter(over.center());
    QRect framed = placed.marginsAdded(frame);
    if (framed.right() > screen.right()) {
        framed.moveRight(screen.right());
    }
    if (framed.bottom() > screen.bottom()) {
        framed.moveBottom(screen.bottom());
    }
    if (framed.left() < screen.left()) {
        framed.moveLeft(screen.left());
    }
    if (framed.top() < screen.top()) {
        framed.moveTop(screen.top());
    }
    return framed.marginsRemoved(frame);
}

QRect DialogPlacement::Beside(const QSize& size, const QRect& book, const QRect& screen,
                              const QMargins& frame)
{
    // A few pixels between the book and the frame, so neither seems to hold the other.
    constexpr int Gap = 8;
    const QSize framed = QRect(QPoint(0, 0), size).marginsAdded(frame).size();
    QRect below(QPoint(0, 0), framed);
    below.moveCenter(book.center());
    below.moveTop(book.bottom() + 1 + Gap);
    QRect above = below;
    above.moveBottom(book.top() - 1 - Gap);
    QRect right(QPoint(0, 0), framed);
    right.moveCenter(book.center());
    right.moveLeft(book.right() + 1 + Gap);
    QRect left = right;
    left.moveRight(book.left() - 1 - Gap);
    QRect best;
    qint64 leastCovered = -1;
    for (const QRect& candidate : {below, above, right, left}) {
        // Kept on the screen, moved only along the book's edge where it can.
        const QRect kept = Centred(size, candidate.marginsRemoved(frame), screen, frame);
        const QRect covered = kept.marginsAdded(frame).intersected(book);
        const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
        if (leastCovered < 0 || area < leastCovered) {
            leastCovered = area;
            best = kept;
        }
        if (area == 0) {
            break;
        }
    }
    return best;
}

namespace {

QScreen* ScreenOver(const QRect& over)
{
    QScreen* screen = QGuiApplication::screenAt(over.center());
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

// Set while a dialog waits for its first frame: the one correction made
// then must not undo a move of the user's later.
constexpr char Settling[] = "cardtsuzuri_placement_settling";

}  // namespace

void DialogPlacement::place(QDialog& dialog)
{
    const QRect over = areas_(current_);
    const QScreen* screen = ScreenOver(over);
    if (screen == nullptr) {
        return;
    }
    // The client area is placed: X keeps it where it was asked to be. The
    // window manager tells the frame before the dialog maps; one that does
    // not leaves the frame of the dialog before, until this one's is seen.
    if (const std::optional<QMargins> frame = FrameExtents::Requested(dialog)) {
        frame_ = *frame;
    }
    dialog.setGeometry(placed(dialog, over, screen->availableGeometry(), frame_));
    dialog.setProperty(Settling, true);
}

QRect DialogPlacement::placed(const QDialog& dialog, const QRect& over, const QRect& screen,
                              const QMargins& frame) const
{
    if (dialog.property(ClearOfBook).toBool()) {
        return Beside(dialog.size(), areas_(Source::Book), screen, frame);
    }
    return Centred(dialog.size(), over, screen, frame);
}

void DialogPlacement::learnFrame(QDialog& dialog)
{
    const QRect client = dialog.geometry();
    const QRect framed = dialog.frameGeometry();
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                         framed.right() - client.right(), framed.bottom() - client.bottom());
    if (frame.isNull()) {
        return;
    }
    dialog.setProperty(Settling, false);
    frame_ = frame;
    const QScreen* screen = ScreenOver(framed);
    if (screen == nullptr) {
        return;
    }
    // A box kept clear of the book is placed again with its real frame,
    // which may be taller than the one guessed.
    const QRect kept = dialog.property(ClearOfBook).toBool()
                           ? placed(dialog, {}, screen->availableGeometry(), frame)
                           : Centred(client.size(), client, screen->availableGeometry(), frame);
    if (kept != client) {
        dialog.setGeometry(kept);  // move() would place the frame, not the client
    }
}

void DialogPlacement::keepOnScreen(QDialog& dialog) const
{
    const QRect client = dialog.geometry();
    const QRect framed = dialog.frameGeometry();
    const QMargins frame(client.left() - framed.left(), client.top() - framed.top(),
                         framed.right() - client.right(), framed.bottom() - client.bottom());
    const QScreen* screen = ScreenOver(framed);
    if (screen == nullptr) {
        return;
    }
    const QRect kept = Centred(client.size(), client, screen->availableGeometry(),
                               frame.isNull() ? frame_ : frame);
    if (kept != client) {
        dialog.setGeometry(kept);
    }
}

bool DialogPlacement::eventFilter(QObject* watched, QEvent* event)
{
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr) {
        return false;
    }
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose ||
         type == QEvent::WindowActivate) &&
        dialog->property(Settling).toBool()) {
        learnFrame(*dialog);
        return false;
    }
    if (type == QEvent::Resize && dialog->isVisible()) {
        // A dialog that grows once it shows (its lists filled late on a busy
        // machine) must not grow past the screen's edge.
        keepOnScreen(*dialog);
        return false;
    }
    if (type != QEvent::Show || event->spontaneous()) {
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
