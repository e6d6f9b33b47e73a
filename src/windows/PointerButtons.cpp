/*
 * Asks the X server through Qt's xcb connection whether button 1 is down on the first screen's
 * root window, and falls back to Qt's own record of the buttons when there is no X11 connection.
 */
#include "windows/PointerButtons.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>

bool LeftButtonHeld()
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection != nullptr) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_query_pointer_reply_t* reply =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, screen->root), nullptr);
        if (reply != nullptr) {
            const bool held = (reply->mask & XCB_BUTTON_MASK_1) != 0;
            // The reply is allocated by xcb with malloc, so it is freed before the result is
            // returned.
            std::free(reply);
            return held;
        }
    }
    // Elsewhere only the application's own record of the buttons is known.
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}
