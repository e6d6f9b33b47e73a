#include "windows/FrameExtents.h"

#include <QThread>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "windows/XcbAtoms.h"

namespace {

using XcbAtoms::Property;
using XcbAtoms::Reply;
using XcbAtoms::RootOf;

// A manager answers within milliseconds; on a loaded machine it may take a
// good part of this, and a dialog that waits longer is placed as before.
constexpr std::chrono::milliseconds AnswerTime{1500};
constexpr unsigned long LookEveryMs = 5;

// A bare X server, or a manager that never answers, would only cost the wait.
bool ManagerAnswers(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t request)
{
    const Reply supported = Property(connection, root, XcbAtoms::Atom(connection, "_NET_SUPPORTED"),
                                     XCB_ATOM_ATOM, 1024);
    if (!supported || supported->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(supported.get()));
    const auto* end = atoms + xcb_get_property_value_length(supported.get()) / 4;
    return std::find(atoms, end, request) != end;
}

// Left, right, top and bottom in X pixels, as the manager wrote them.
std::optional<QMargins> Extents(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t extents)
{
    const Reply reply = Property(connection, window, extents, XCB_ATOM_CARDINAL, 4);
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    const auto* value = static_cast<const uint32_t*>(xcb_get_property_value(reply.get()));
    return QMargins(static_cast<int>(value[0]), static_cast<int>(value[2]),
                    static_cast<int>(value[1]), static_cast<int>(value[3]));
}

void SendRequest(xcb_connection_t* connection, xcb_window_t root, xcb_window_t window,
                 xcb_atom_t request)
{
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = request;
    xcb_send_event(connection, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// Rounded outwards: a frame taken a pixel too large still keeps the window
// on the screen.
QMargins InWindowPixels(const QMargins& pixels, qreal ratio)
{
    const auto scaled = [ratio](int value) { return static_cast<int>(std::ceil(value / ratio)); };
    return QMargins(scaled(pixels.left()), scaled(pixels.top()), scaled(pixels.right()),
                    scaled(pixels.bottom()));
}

}  // namespace

std::optional<QMargins> FrameExtents::Requested(QWidget& window)
{
    xcb_connection_t* connection = XcbAtoms::Connection();
    if (connection == nullptr || !window.isWindow()) {
        return std::nullopt;
    }
    const auto id = static_cast<xcb_window_t>(window.winId());
    const xcb_window_t root = RootOf(connection, id);
    const xcb_atom_t request = XcbAtoms::Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    const xcb_atom_t extents = XcbAtoms::Atom(connection, "_NET_FRAME_EXTENTS");
    if (root == XCB_WINDOW_NONE || request == XCB_ATOM_NONE || extents == XCB_ATOM_NONE ||
        !ManagerAnswers(connection, root, request)) {
        return std::nullopt;
    }
    // A dialog shown before keeps the frame the manager gave it then.
    std::optional<QMargins> frame = Extents(connection, id, extents);
    if (!frame) {
        SendRequest(connection, root, id, request);
        const auto deadline = std::chrono::steady_clock::now() + AnswerTime;
        while (!(frame = Extents(connection, id, extents)) &&
               std::chrono::steady_clock::now() < deadline) {
            QThread::msleep(LookEveryMs);
        }
    }
    if (!frame) {
        return std::nullopt;
    }
    return InWindowPixels(*frame, window.devicePixelRatioF());
}
