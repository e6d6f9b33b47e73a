#pragma once

#include <cstdint>

#include <QEvent>
#include <QObject>

class Book;
class frmLeft;
class PageWindow;
class QMouseEvent;
struct WindowLinks;

// Pointer input on one page window's handle and page label. Both handles
// drive the one drag of frmLeft, so the pair moves as a piece.
class PointerInput : public QObject {
    Q_OBJECT
public:
    PointerInput(frmLeft& left, PageWindow& window, Book& book, const WindowLinks& links);

    // 1 left, 2 right, 4 middle, 0 any other.
    static int16_t ButtonNumber(Qt::MouseButton button);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Handle(QEvent::Type type, const QMouseEvent& mouse);
    void PageLabel(QEvent::Type type, const QMouseEvent& mouse);
    void Turn(int times);

    frmLeft& left_;
    PageWindow& window_;
    Book& book_;
    const WindowLinks& links_;
};
