"""Looks at the X server from inside the driver: one connection per session,
where a tool per question (xdotool, xwininfo, xprop) costs a process each."""

import os

from Xlib import X, Xatom, display, error

# Clients stand at the root, inside a window manager's frame, or (a tray
# icon) deep inside a panel; xdotool's search goes as deep.
_DEPTH = 12


class Looks:
    def __init__(self, name, authority=None):
        # The library reads the cookie's file from the driver's environment.
        saved = os.environ.get("XAUTHORITY")
        if authority:
            os.environ["XAUTHORITY"] = authority
        try:
            self._display = display.Display(name)
        finally:
            if saved is None:
                os.environ.pop("XAUTHORITY", None)
            else:
                os.environ["XAUTHORITY"] = saved
        self._root = self._display.screen().root
        self._atoms = {}

    def close(self):
        self._display.close()

    def atom(self, name):
        if name not in self._atoms:
            self._atoms[name] = self._display.intern_atom(name)
        return self._atoms[name]

    def _property(self, window, name, kind=X.AnyPropertyType, length=1024):
        try:
            reply = window.get_full_property(self.atom(name), kind, length)
        except error.XError:
            return None
        return reply.value if reply is not None else None

    def cardinals(self, wid, name):
        """A property of 32-bit numbers as a tuple, or None."""
        value = self._property(self._display.create_resource_object("window", int(wid)), name)
        return tuple(int(v) for v in value) if value is not None else None

    def atom_names(self, wid, name, prefix=""):
        """A property of atoms as their names without prefix, or None when the
        window has no such property."""
        window = self._display.create_resource_object("window", int(wid))
        return self._atom_names(window, name, prefix)

    def viewable(self, wid):
        try:
            window = self._display.create_resource_object("window", int(wid))
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def _atom_names(self, window, name, prefix):
        atoms = self._property(window, name, Xatom.ATOM)
        if atoms is None:
            return None
        names = []
        for atom in atoms:
            try:
                names.append(self._display.get_atom_name(atom))
            except error.XError:
                continue
        return [n[len(prefix):] if n.startswith(prefix) else n for n in names]

    def window_types(self, window):
        """The window's types without their _NET_WM_WINDOW_TYPE_ prefix."""
        return self._atom_names(window, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_") or []

    def name(self, window):
        value = self._property(window, "_NET_WM_NAME", self.atom("UTF8_STRING"))
        if value is None:
            return ""
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def shown_windows(self, pid):
        """The mapped windows of the process pid (by their _NET_WM_PID), as dicts
        of id, x, y, width, height, type and name, in the server's stacking
        order from the bottom."""
        found = []
        self._collect(self._root, pid, _DEPTH, found)
        return found

    def describe(self, wid):
        """One window by its id, as shown_windows gives it, or None."""
        return self._describe(self._display.create_resource_object("window", int(wid)))

    def _collect(self, parent, pid, depth, found):
        try:
            children = parent.query_tree().children
        except error.XError:
            return
        for window in children:
            owner = self._property(window, "_NET_WM_PID", Xatom.CARDINAL, 1)
            if owner is not None and len(owner) and int(owner[0]) == pid:
                described = self._describe(window)
                if described is not None:
                    found.append(described)
            elif depth > 1:
                self._collect(window, pid, depth - 1, found)

    def _describe(self, window):
        try:
            if window.get_attributes().map_state != X.IsViewable:
                return None
            geometry = window.get_geometry()
            # As xwininfo does: the outer corner, past the border.
            place = self._root.translate_coords(window, -geometry.border_width,
                                                -geometry.border_width)
        except error.XError:
            return None
        types = self.window_types(window)
        # A dialog may put a type that one window manager needs before DIALOG.
        kind = "DIALOG" if "DIALOG" in types else (types[0] if types else "")
        return {"id": str(window.id), "x": place.x, "y": place.y,
                "width": geometry.width, "height": geometry.height,
                "type": kind, "name": self.name(window)}
