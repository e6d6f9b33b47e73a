#include "windows/FocusReturn.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include "windows/PageWindow.h"

namespace {

// How long after a dialog closes a window manager's own choice of window
// may still arrive: it chooses when it sees the dialog go, which on a busy
// desktop can come after the program has given the keyboard back.
constexpr qint64 ManagerChoiceMs = 2000;

// A click that made the window manager activate a page reaches the program
// just after the activation; waiting this long lets it count as the user's.
constexpr int ClickAfterActivationMs = 50;

}  // namespace

FocusReturn::FocusReturn(PageWindow& left, PageWindow& right)
    : QObject(&left), left_(left), right_(right)
{
    qApp->installEventFilter(this);
    for (PageWindow* page : {&left_, &right_}) {
        connect(page, &PageWindow::keyboardTaken, this, [this, page] {
            lastPage_ = page;
            returned_ = nullptr;
        });
    }
}

bool FocusReturn::IsPage(const QObject* object) const
{
    return object == &left_ || object == &right_;
}

bool FocusReturn::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::WindowActivate:
        if (IsPage(watched)) {
            PageActivated(static_cast<PageWindow*>(watched));
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
        // Where the keyboard goes from here is the user's choice.
        returned_ = nullptr;
        break;
    case QEvent::Hide:
        if (watched->isWidgetType() && !IsPage(watched)) {
            auto* window = static_cast<QWidget*>(watched);
            const Qt::WindowType type = window->windowType();
            // Menus hand the keyboard back themselves; tool tips never take it.
            if (window->isWindow() && type != Qt::Popup && type != Qt::ToolTip) {
                const bool dialog = qobject_cast<QDialog*>(window) != nullptr;
                QTimer::singleShot(0, this, [this, dialog] { ReturnFocus(dialog); });
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void FocusReturn::ReturnFocus(bool afterDialog)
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
        if (afterDialog) {
            returned_ = page;
            returnedAt_.start();
        }
    }
}

void FocusReturn::PageActivated(PageWindow* page)
{
    lastPage_ = page;
    if (returned_ != nullptr && page != returned_ && returnedAt_.elapsed() < ManagerChoiceMs) {
        QTimer::singleShot(ClickAfterActivationMs, this, &FocusReturn::TakeBack);
    }
}

void FocusReturn::TakeBack()
{
    PageWindow* page = returned_.data();
    returned_ = nullptr;
    if (page == nullptr || !page->isVisible() || QApplication::activeWindow() == page
        || !IsPage(QApplication::activeWindow())) {
        return;
    }
    page->activateWindow();
}
