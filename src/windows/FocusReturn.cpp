#include "windows/FocusReturn.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "windows/PageWindow.h"

FocusReturn::FocusReturn(PageWindow& left, PageWindow& right)
    : QObject(&left), left_(left), right_(right)
{
    qApp->installEventFilter(this);
    for (PageWindow* page : {&left_, &right_}) {
        connect(page, &PageWindow::keyboardTaken, this, [this, page] { lastPage_ = page; });
    }
}

bool FocusReturn::IsPage(const QObject* object) const
{
    return object == &left_ || object == &right_;
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && IsPage(watched)) {
        lastPage_ = static_cast<PageWindow*>(watched);
    } else if (event->type() == QEvent::Hide && watched->isWidgetType() && !IsPage(watched)) {
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        // Menus hand the keyboard back themselves; tool tips never take it.
        if (window->isWindow() && type != Qt::Popup && type != Qt::ToolTip) {
            QTimer::singleShot(0, this, &FocusReturn::ReturnFocus);
        }
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::ReturnFocus()
{
    if (lastPage_ == nullptr) {
        return;
    }
    // Another box may have opened meanwhile; it keeps the keyboard.
    const QWidget* active = QApplication::activeWindow();
    if (QApplication::activeModalWidget() != nullptr
        || (active != nullptr && !IsPage(active) && active->isVisible())) {
        return;
    }
    // The right page has gone if the box closed the book.
    PageWindow* page = lastPage_->isVisible() ? lastPage_.data() : &left_;
    if (page->isVisible()) {
        page->activateWindow();
    }
}
