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

// The atoms of names, in two steps: all are asked for at once, and the
// answers, in the names' order, are waited for when taken. One round trip
// instead of one for each, and none for a caller that asks early enough.
std::vector<xcb_intern_atom_cookie_t> AskAtoms(xcb_connection_t* connection,
                                               std::initializer_list<const char*> names);
std::vector<xcb_atom_t> AtomAnswers(xcb_connection_t* connection,
                                    const std::vector<xcb_intern_atom_cookie_t>& asked);

using Reply = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;

// A window's property of type, at most longs 32-bit units of it; none when
// the server gives none.
Reply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t type, uint32_t longs);

// The root window of the screen the window is on.
xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window);

}  // namespace XcbAtoms
