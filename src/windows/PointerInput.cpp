#include "windows/PointerInput.h"

#include <QLabel>
#include <QMouseEvent>

#include "core/Book.h"
#include "platform/RunError.h"
#include "windows/PageTextBox.h"
#include "windows/PopupMenus.h"
#include "windows/WindowLinks.h"
#include "windows/frmLeft.h"

PointerInput::PointerInput(frmLeft& left, PageWindow& window, Book& book, const WindowLinks& links)
    : QObject(&window), left_(left), window_(window), book_(book), links_(links)
{
    window_.lblMenu->installEventFilter(this);
    window_.lblPage->installEventFilter(this);
}

int16_t PointerInput::ButtonNumber(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

bool PointerInput::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
        && type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick) {
        return false;
    }
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    try {
        if (watched == window_.lblMenu) {
            Handle(type, mouse);
        } else if (watched == window_.lblPage) {
            PageLabel(type, mouse);
        }
    } catch (const RunError&) {
        // A page the view refused stays as the store holds it; nothing to undo.
    }
    return true;
}

void PointerInput::Handle(QEvent::Type type, const QMouseEvent& mouse)
{
    const int16_t button = ButtonNumber(mouse.button());
    const int16_t shift = 0;
    const auto x = static_cast<float>(mouse.position().x());
    const auto y = static_cast<float>(mouse.position().y());
    const bool left = window_.PageSide() == PageWindow::Side::Left;
    switch (type) {
    case QEvent::MouseButtonPress:
        if (!left && button == 2) {
            if (links_.Popups != nullptr) {
                links_.Popups->PopUpMainMenu(false);
            }
        } else if (left || button == 1) {
            left_.lblMenu_MouseDown(button, shift, x, y,
                                    MousePositionAt(mouse.globalPosition().toPoint()));
        }
        break;
    case QEvent::MouseMove:
        left_.FollowPointer(mouse.buttons().testFlag(Qt::LeftButton));
        break;
    case QEvent::MouseButtonRelease:
        left_.lblMenu_MouseUp(button, shift, x, y);
        break;
    default:
        if (button == 1 && !window_.txtMain->IsComposing()) {
            book_.Display.TurnPage(left ? TurnCode::Previous : TurnCode::Next);
        }
        break;
    }
}

// A composition belongs to the page it began in, and committing it from here
// reaches the page only after the turn with some input methods, twice with
// others: a double-click here or on the handle turns once it is committed or
// cancelled, as the keys to turn wait for it too.
void PointerInput::PageLabel(QEvent::Type type, const QMouseEvent& mouse)
{
    const int16_t button = ButtonNumber(mouse.button());
    const bool left = window_.PageSide() == PageWindow::Side::Left;
    if (type == QEvent::MouseButtonPress && button == 2) {
        if (links_.Popups != nullptr) {
            links_.Popups->PopUpPageMenu(left);
        }
    } else if (type == QEvent::MouseButtonDblClick && button == 1
               && !window_.txtMain->IsComposing()) {
        const uint8_t code = left ? TurnCode::Previous : TurnCode::Next;
        book_.Display.TurnLeaf(code);
    }
}
