#pragma once

#include <xcb/xcb.h>

// The few X calls the windows make beside Qt: hints that Qt offers no API
// for, written before a window maps.
namespace XcbAtoms {

// The program's connection to the X server, or none on another platform
// (which may still answer for X11 without a connection to it).
xcb_connection_t* Connection();

// The atom of name, or XCB_ATOM_NONE when the server gives none.
xcb_atom_t Atom(xcb_connection_t* connection, const char* name);

}  // namespace XcbAtoms
