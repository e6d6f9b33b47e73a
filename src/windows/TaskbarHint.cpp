#include "windows/TaskbarHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "windows/XcbAtoms.h"

namespace {

// The window is not mapped yet: the state is its own property to write,
// kept with whatever other states it already holds. The window is waiting
// to be shown, so the atoms are asked for together.
void AddSkipStates(xcb_connection_t* connection, xcb_window_t window)
{
    const std::vector<xcb_atom_t> atoms = XcbAtoms::Atoms(
        connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
    const xcb_atom_t state = atoms[0];
    const XcbAtoms::Reply reply = XcbAtoms::Property(connection, window, state, XCB_ATOM_ATOM, 64);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    for (const xcb_atom_t skip : {atoms[1], atoms[2]}) {
        if (std::find(states.begin(), states.end(), skip) == states.end()) {
            states.push_back(skip);
        }
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(states.size()), states.data());
}

}  // namespace

TaskbarHint::TaskbarHint(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
}

void TaskbarHint::Install(QWidget& window)
{
    new TaskbarHint(window);
}

bool TaskbarHint::eventFilter(QObject* watched, QEvent* event)
{
    // Qt sends the show event after the native window exists and before it
    // maps it.
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        xcb_connection_t* connection = XcbAtoms::Connection();
        auto* window = static_cast<QWidget*>(watched);
        if (connection != nullptr && window->isWindow()) {
            AddSkipStates(connection, static_cast<xcb_window_t>(window->winId()));
        }
    }
    return QObject::eventFilter(watched, event);
}
