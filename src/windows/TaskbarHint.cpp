#include "windows/TaskbarHint.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "windows/XcbAtoms.h"

namespace {

constexpr size_t State = 0;
constexpr const char* AtomNames[] = {"_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"};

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
    askedOn_ = XcbAtoms::Connection();
    if (askedOn_ != nullptr) {
        for (size_t i = 0; i < asked_.size(); ++i) {
            asked_[i] = xcb_intern_atom(askedOn_, 0, static_cast<uint16_t>(std::strlen(AtomNames[i])), AtomNames[i]);
        }
        xcb_flush(askedOn_);
    }
}

void TaskbarHint::Install(QWidget& window)
{
    new TaskbarHint(window);
}

void TaskbarHint::TakeAtoms(xcb_connection_t* connection)
{
    if (askedOn_ != connection) {
        // Made without a connection to ask on: asked for now, all at once.
        const std::vector<xcb_atom_t> atoms =
            XcbAtoms::Atoms(connection, {AtomNames[0], AtomNames[1], AtomNames[2]});
        std::copy(atoms.begin(), atoms.end(), atoms_.begin());
        return;
    }
    for (size_t i = 0; i < asked_.size(); ++i) {
        const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection, asked_[i], nullptr), &std::free);
        atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    askedOn_ = nullptr;
}

// The window is not mapped yet: the state is its own property to write.
// Before its first map nothing but Qt's own states can be there, so the skip
// states are added to them without reading them back; later, a window
// manager that kept them must not find them twice.
void TaskbarHint::AddSkipStates(xcb_connection_t* connection, xcb_window_t window)
{
    if (atoms_[State] == XCB_ATOM_NONE) TakeAtoms(connection);
    const xcb_atom_t state = atoms_[State];
    std::vector<xcb_atom_t> states = shownBefore_ ? HeldStates(connection, window, state) : std::vector<xcb_atom_t>{};
    std::vector<xcb_atom_t> added;
    for (const xcb_atom_t skip : {atoms_[1], atoms_[2]}) {
        if (std::find(states.begin(), states.end(), skip) == states.end()) added.push_back(skip);
    }
    if (!shownBefore_) {
        xcb_change_property(connection, XCB_PROP_MODE_APPEND, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(added.size()), added.data());
    } else if (!added.empty()) {
        states.insert(states.end(), added.begin(), added.end());
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                            static_cast<uint32_t>(states.size()), states.data());
    }
    shownBefore_ = true;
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
