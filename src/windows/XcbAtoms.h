#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <initializer_list>
#include <memory>
#include <vector>

// The few X calls the windows make beside Qt: hints that Qt offers no API
// for, written before a window maps.
namespace XcbAtoms {

// The program's connection to the X server, or none on another platform
// (which may still answer for X11 without a connection to it).
xcb_connection_t* Connection();

// The atom of name, or XCB_ATOM_NONE when the server gives none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

// The atoms of names, in their order, all asked for before the first answer
// is waited for: one round trip to the server instead of one for each.
std::vector<xcb_atom_t> Atoms(xcb_connection_t* connection, std::initializer_list<const char*> names);

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// A window's property of type, at most longs 32-bit units of it; none when
// the server gives none.
Reply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t type, uint32_t longs);

// The root window of the screen the window is on.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

}  // namespace XcbAtoms
