/*
 * Two separate steps give the cover the keyboard. When a startup id is present, a filter on the
 * cover writes it as the window's UTF-8 _NET_STARTUP_ID at the first non-spontaneous show and then
 * removes itself, so this happens once. CoverShown asks for activation once, and only while the
 * cover is visible.
 */
#include "windows/StartFocus.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <cstdlib>
#include <memory>

#include "windows/XcbAtoms.h"

StartFocus::StartFocus(QWidget& cover, QByteArray startupId)
    : QObject(&cover), cover_(cover), startupId_(std::move(startupId))
{
    if (!startupId_.isEmpty()) {
        cover_.installEventFilter(this);
    }
}

bool StartFocus::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes after the native window exists and before it is
    // mapped: the window manager reads the notification as it maps it.
    if (watched == &cover_ && event->type() == QEvent::Show && !event->spontaneous()) {
        // Removing the filter first keeps later shows from writing the id again.
        cover_.removeEventFilter(this);
        if (xcb_connection_t* connection = XcbAtoms::Connection()) {
            const xcb_atom_t property = XcbAtoms::Atom(connection, "_NET_STARTUP_ID");
            const xcb_atom_t utf8 = XcbAtoms::Atom(connection, "UTF8_STRING");
            // Format 8 makes the length a count of bytes: the id's size, without a terminator.
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                                static_cast<xcb_window_t>(cover_.winId()), property, utf8, 8,
                                static_cast<uint32_t>(startupId_.size()), startupId_.constData());
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartFocus::CoverShown()
{
    // A call made while the cover is hidden leaves asked_ false, so a later call can still ask.
    if (asked_ || !cover_.isVisible()) {
        return;
    }
    asked_ = true;
    if (!cover_.isActiveWindow()) {
        cover_.activateWindow();
    }
}
