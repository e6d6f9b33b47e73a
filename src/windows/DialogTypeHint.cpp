/*
 * Rewrites a top-level window's _NET_WM_WINDOW_TYPE under openbox only, so that the toolbar type
 * comes first. Apply gets the X connection and returns on a null connection or a widget that is
 * not a window. It then identifies the running manager by reading the root's
 * _NET_SUPPORTING_WM_CHECK window and that window's _NET_WM_NAME. Only on an exact match does it
 * put the toolbar atom in front of the types already set.
 */
#include "windows/DialogTypeHint.h"

#include <QGuiApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string_view>
#include <vector>

#include "windows/XcbAtoms.h"

namespace {

using XcbAtoms::Property;
using XcbAtoms::Reply;
using XcbAtoms::RootOf;


// The running manager names itself on the window the root points to.
bool ManagedByOpenbox(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_window_t root = RootOf(connection, window);
    if (root == XCB_WINDOW_NONE) {
        return false;
    }
    const Reply check = Property(connection, root, XcbAtoms::Atom(connection, "_NET_SUPPORTING_WM_CHECK"),
                                 XCB_ATOM_WINDOW, 1);
    // The check property must hold exactly one 32-bit window id; anything else counts as not
    // openbox.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) != 4) {
        return false;
    }
    const xcb_window_t manager =
        *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    const Reply name = Property(connection, manager, XcbAtoms::Atom(connection, "_NET_WM_NAME"),
                                XcbAtoms::Atom(connection, "UTF8_STRING"), 16);
    if (!name || name->format != 8) {
        return false;
    }
    // The name is compared byte for byte with no terminator, so a name with any extra characters
    // does not match.
    const std::string_view text(static_cast<const char*>(xcb_get_property_value(name.get())),
                                static_cast<size_t>(xcb_get_property_value_length(name.get())));
    return text == "Openbox";
}

// Qt's own types stay behind the toolbar, for whoever reads past the first.
void PutToolbarFirst(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t property = XcbAtoms::Atom(connection, "_NET_WM_WINDOW_TYPE");
    const xcb_atom_t toolbar = XcbAtoms::Atom(connection, "_NET_WM_WINDOW_TYPE_TOOLBAR");
    std::vector<xcb_atom_t> types{toolbar};
    const Reply reply = Property(connection, window, property, XCB_ATOM_ATOM, 16);
    if (reply && reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
        const auto* held = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
        // The property length is in bytes, so dividing by 4 gives the count of 32-bit atoms. A
        // toolbar atom already listed is dropped, so applying twice still leaves a single toolbar
        // entry, first.
        std::copy_if(held, held + xcb_get_property_value_length(reply.get()) / 4,
                     std::back_inserter(types),
                     [toolbar](xcb_atom_t type) { return type != toolbar; });
    }
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, property, XCB_ATOM_ATOM, 32,
                        static_cast<uint32_t>(types.size()), types.data());
}

}  // namespace

void DialogTypeHint::Apply(QWidget& dialog)
{
    xcb_connection_t* connection = XcbAtoms::Connection();
    if (connection == nullptr || !dialog.isWindow()) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(dialog.winId());
    if (ManagedByOpenbox(connection, window)) {
        PutToolbarFirst(connection, window);
    }
}
