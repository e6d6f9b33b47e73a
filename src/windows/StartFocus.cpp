#include "windows/StartFocus.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_connection_t* X11Connection()
{
    // Other platforms may answer for X11 without a connection to it.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

}  // namespace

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
        cover_.removeEventFilter(this);
        if (xcb_connection_t* connection = X11Connection()) {
            const xcb_atom_t property = Atom(connection, "_NET_STARTUP_ID");
            const xcb_atom_t utf8 = Atom(connection, "UTF8_STRING");
            xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                                static_cast<xcb_window_t>(cover_.winId()), property, utf8, 8,
                                static_cast<uint32_t>(startupId_.size()), startupId_.constData());
        }
    }
    return QObject::eventFilter(watched, event);
}

void StartFocus::CoverShown()
{
    if (asked_ || !cover_.isVisible()) {
        return;
    }
    asked_ = true;
    if (!cover_.isActiveWindow()) {
        cover_.activateWindow();
    }
}
