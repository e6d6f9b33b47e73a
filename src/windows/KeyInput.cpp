#include "windows/KeyInput.h"

#include <algorithm>

#include <QAbstractButton>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "core/KeyCommand.h"
#include "platform/RunError.h"
#include "windows/PageHandle.h"
#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"
#include "windows/PopupMenus.h"
#include "windows/WindowLinks.h"

namespace {

constexpr int16_t SpaceKey = 32;

}  // namespace

KeyInput::KeyInput(PageWindow& window, PageWindow& other, QWidget* cover, const WindowLinks& links)
    : QObject(&window), window_(window), other_(other), cover_(cover), links_(links)
{
    window_.installEventFilter(this);
    window_.txtMain.WhenMade([this](PageTextBox& box) { box.installEventFilter(this); });
    if (cover_ != nullptr) {
        cover_->installEventFilter(this);
    }
    if (auto* handle = qobject_cast<PageHandle*>(window_.lblMenu)) {
        connect(handle, &PageHandle::menuRequested, this, [this] {
            PopUpMainMenu(window_.lblMenu->mapToGlobal(window_.lblMenu->rect().bottomLeft()));
        });
    }
}

bool KeyInput::eventFilter(QObject* watched, QEvent* event)
{
    // The Menu key also arrives as a request for the text box's own edit
    // menu, just before the key itself; the key opens the page's main menu
    // instead. A right-click in the text still opens the edit menu.
    if (event->type() == QEvent::ContextMenu && watched == window_.txtMain) {
        return static_cast<const QContextMenuEvent&>(*event).reason() == QContextMenuEvent::Keyboard;
    }
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == window_.txtMain) {
        return TextBoxKey(key);
    }
    if (watched == cover_) {
        return CoverKey(key);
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
    if (open && KeyCommand::IsMainMenuKey(stroke->code, stroke->shift)) {
        PopUpMainMenu(AtTextCursor());
        return true;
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
    if (open && TextBoxKeepsUndoKey(*stroke)) {
        return false;
    }
    return Dispatch(*stroke, open) || !open;
}

// Typing's own undo comes first: the page edits are taken back only once
// the text box has nothing of its own left to undo (or redo). Showing
// another page empties the box's own history.
bool KeyInput::TextBoxKeepsUndoKey(const KeyStroke& stroke) const
{
    const QTextDocument& document = *window_.txtMain->document();
    return (KeyCommand::IsPageUndoKey(stroke.code, stroke.shift) && document.isUndoAvailable())
           || (KeyCommand::IsPageRedoKey(stroke.code, stroke.shift) && document.isRedoAvailable());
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

bool KeyInput::CoverKey(const QKeyEvent& key)
{
    // The cover takes no typing. Space and Enter open the book as a click
    // does, the other keys are the dispatcher's.
    const auto stroke = KeyTranslation::FromEvent(key);
    if (!stroke) {
        return true;
    }
    auto* button = qobject_cast<QAbstractButton*>(cover_);
    if ((stroke->code == SpaceKey || stroke->code == VirtualKey::Enter) && button != nullptr) {
        if (!key.isAutoRepeat()) {
            button->click();
        }
        return true;
    }
    Dispatch(*stroke, window_.IsBookOpen());
    return true;
}

void KeyInput::PopUpMainMenu(const QPoint& at)
{
    if (links_.Popups == nullptr || !window_.IsBookOpen()) {
        return;
    }
    try {
        links_.Popups->PopUpMainMenuAt(window_.PageSide() == PageWindow::Side::Left, at);
    } catch (const RunError&) {
        // A page the view refused stays as the store holds it, as from the handle.
    }
}

// Below the text box's cursor, kept within the box.
QPoint KeyInput::AtTextCursor() const
{
    const QWidget& view = *window_.txtMain->viewport();
    const QRect box(view.mapFrom(window_.txtMain, QPoint()), window_.txtMain->size());
    QPoint point = window_.txtMain->cursorRect().bottomLeft();
    point.setX(std::clamp(point.x(), box.left(), box.right()));
    point.setY(std::clamp(point.y(), box.top(), box.bottom()));
    return view.mapToGlobal(point);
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
    // the text box inserts nothing, so nothing is taken; nor from a page
    // that takes no typing (under the practice sheet).
    if ((stroke.shift != 0 && stroke.shift != ShiftState::Shift) || window_.txtMain->isReadOnly()) {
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
    const bool sheetOn = links_.Keys != nullptr && links_.Keys->IsSheetOn();
    const bool command = KeyCommand::IsCommand(stroke.code, stroke.shift, bookOpen, sheetOn);
    if (command && links_.Keys != nullptr) {
        try {
            links_.Keys->Run(stroke.code, stroke.shift, bookOpen);
        } catch (const RunError&) {
            // The store stays as the command left it; the view shows what it could.
        }
    }
    return command;
}
