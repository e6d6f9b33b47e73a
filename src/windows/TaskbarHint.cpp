#include "windows/TaskbarHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

#include "windows/XcbAtoms.h"

namespace {

std::vector<xcb_intern_atom_cookie_t> AskStateAtoms(xcb_connection_t* connection)
{
    return XcbAtoms::AskAtoms(connection, {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"});
}

// The states the window already holds, kept beside the skip states.
std::vector<xcb_atom_t> HeldStates(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t state)
{
    const XcbAtoms::Reply reply = XcbAtoms::Property(connection, window, state, XCB_ATOM_ATOM, 64);
    std::vector<xcb_atom_t> states;
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        states.assign(held, held + xcb_get_property_value_length(reply.get()) / 4);
    }
    return states;
}

}  // namespace

TaskbarHint::TaskbarHint(QWidget& window) : QObject(&window)
{
    window.installEventFilter(this);
    if (xcb_connection_t* connection = XcbAtoms::Connection()) asked_ = AskStateAtoms(connection);
}

void TaskbarHint::Install(QWidget& window)
{
    new TaskbarHint(window);
}

// The window is not mapped yet: the state is its own property to write.
// Before its first map nothing but Qt's own states can be there, so the skip
// states are added to them without reading them back; later, a window
// manager that kept them must not find them twice.
void TaskbarHint::AddSkipStates(xcb_connection_t* connection, xcb_window_t window)
{
    const bool firstShow = atoms_.empty();
    if (firstShow) atoms_ = XcbAtoms::AtomAnswers(connection, asked_.empty() ? AskStateAtoms(connection) : asked_);
    const xcb_atom_t state = atoms_[0];
    std::vector<xcb_atom_t> skips{atoms_[1], atoms_[2]};
    if (firstShow) {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(skips.size()), skips.data());
        return;
    }
    std::vector<xcb_atom_t> states = HeldStates(connection, window, state);
    const size_t held = states.size();
    for (const xcb_atom_t skip : skips) {
        if (std::find(states.begin(), states.end(), skip) == states.end()) states.push_back(skip);
    }
    if (states.size() != held) {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    }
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
