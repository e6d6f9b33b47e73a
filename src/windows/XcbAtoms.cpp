/*
 * Wraps the xcb calls the windows need: the X connection taken from Qt, atoms interned by name one
 * at a time or in a batch, a window's property and its root. A unique_ptr frees each reply with
 * std::free. A missing reply becomes XCB_ATOM_NONE, XCB_WINDOW_NONE or an empty pointer.
 */
#include "windows/XcbAtoms.h"

#include <QGuiApplication>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace XcbAtoms {

xcb_connection_t* Connection()
{
    // nativeInterface answers null when the application does not run on X11, so Connection returns
    // null then.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

namespace {

xcb_intern_atom_cookie_t AskAtom(xcb_connection_t* connection, const char* name)
{
    // only_if_exists is 0, so the server creates the atom when no atom has that name yet.
    return xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
}

xcb_atom_t AtomAnswer(xcb_connection_t* connection, xcb_intern_atom_cookie_t cookie)
{
    // The error pointer is null, so a failed request comes back here only as a null reply.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    return AtomAnswer(connection, AskAtom(connection, name));
}

std::vector<xcb_intern_atom_cookie_t> AskAtoms(xcb_connection_t* connection,
                                               std::initializer_list<const char*> names)
{
    std::vector<xcb_intern_atom_cookie_t> cookies;
    cookies.reserve(names.size());
    for (const char* name : names) cookies.push_back(AskAtom(connection, name));
    // The flush sends every request before the first answer is waited for.
    xcb_flush(connection);
    return cookies;
}

std::vector<xcb_atom_t> AtomAnswers(xcb_connection_t* connection,
                                    const std::vector<xcb_intern_atom_cookie_t>& asked)
{
    std::vector<xcb_atom_t> atoms;
    atoms.reserve(asked.size());
    for (const xcb_intern_atom_cookie_t cookie : asked) atoms.push_back(AtomAnswer(connection, cookie));
    return atoms;
}

Reply Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property,
               xcb_atom_t type, uint32_t longs)
{
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, property, type, 0, longs);
    return Reply(xcb_get_property_reply(connection, cookie, nullptr), &std::free);
}

xcb_window_t RootOf(xcb_connection_t* connection, xcb_window_t window)
{
    const std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> reply(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr),
        &std::free);
    return reply ? reply->root : xcb_window_t{XCB_WINDOW_NONE};
}

}  // namespace XcbAtoms
