#include "windows/KeyInput.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "core/KeyCommand.h"
#include "platform/RunError.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"
#include "windows/WindowLinks.h"

KeyInput::KeyInput(PageWindow& window, PageWindow& other, QWidget* cover, const WindowLinks& links)
    : QObject(&window), window_(window), other_(other), cover_(cover), links_(links)
{
    window_.installEventFilter(this);
    window_.txtMain->installEventFilter(this);
    if (cover_ != nullptr) {
        cover_->installEventFilter(this);
    }
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == window_.txtMain) {
        return TextBoxKey(key);
    }
    if (watched == cover_) {
        // The cover takes no typing; Space must not press it either.
        if (const auto stroke = KeyTranslation::FromEvent(key)) {
            Dispatch(*stroke, window_.IsBookOpen());
        }
        return true;
    }
    if (watched == &window_) {
        return WindowKey(key);
    }
    return false;
}

bool KeyInput::TextBoxKey(const QKeyEvent& key)
{
    if (window_.txtMain->IsComposing()) {
        return false;
    }
    const bool open = window_.IsBookOpen();
    const auto stroke = KeyTranslation::FromEvent(key);
    if (!stroke) {
        // A page under the cover is out of reach for typing too.
        return !open;
    }
    if (stroke->code == VirtualKey::Tab) {
        MoveFocusToOtherPage();
        Dispatch(*stroke, open);
        return true;
    }
    if (stroke->code == VirtualKey::Enter) {
        DropSelectionForEnter(*stroke);
        Dispatch(*stroke, open);
        return true;
    }
    return Dispatch(*stroke, open) || !open;
}

bool KeyInput::WindowKey(const QKeyEvent& key)
{
    // Keys that a control of the window received and passed on up have
    // been dispatched there already.
    QWidget* focus = window_.focusWidget();
    if (focus != nullptr && focus != &window_) {
        return false;
    }
    const auto stroke = KeyTranslation::FromEvent(key);
    return stroke && Dispatch(*stroke, window_.IsBookOpen());
}

void KeyInput::MoveFocusToOtherPage()
{
    if (other_.isHidden()) {
        return;
    }
    window_.txtMain->ForgetCancelledComposition();
    other_.activateWindow();
    other_.txtMain->setFocus(Qt::TabFocusReason);
}

void KeyInput::DropSelectionForEnter(const KeyStroke& stroke)
{
    // Enter alone or with Shift would replace the selection with a line
    // break; the page keeps that effect without the break. With Ctrl or Alt
    // the text box inserts nothing, so nothing is taken.
    if (stroke.shift != 0 && stroke.shift != ShiftState::Shift) {
        return;
    }
    QTextCursor cursor = window_.txtMain->textCursor();
    if (cursor.hasSelection()) {
        cursor.removeSelectedText();
        window_.txtMain->setTextCursor(cursor);
    }
}

bool KeyInput::Dispatch(const KeyStroke& stroke, bool bookOpen)
{
    const bool command = KeyCommand::IsCommand(stroke.code, stroke.shift, bookOpen);
    if (command && links_.Keys != nullptr) {
        try {
            links_.Keys->Run(stroke.code, stroke.shift, bookOpen);
        } catch (const RunError&) {
            // The store stays as the command left it; the view shows what it could.
        }
    }
    return command;
}
