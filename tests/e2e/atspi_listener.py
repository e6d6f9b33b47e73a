"""What a screen reader sees of one program, read through pyatspi.

Runs as its own process on the session's AT-SPI bus, listening to the events
a screen reader listens to, and answers one JSON line per command line:

  tree             the program's windows and controls, as nested nodes
                   (a text control with its text)
  events           the events seen since the last such command
  menu             the items of a popup menu shown since the last such
                   command, or null
  press NAME       presses the item NAME of that menu, or else the control
                   NAME of the program's windows (answered before the press,
                   since the program may open a modal dialog from it)

The program is told by its process id, the first argument."""

import json
import sys

import pyatspi
from gi.repository import GLib

PROGRAM_PID = int(sys.argv[1])
EVENTS = ("object:state-changed", "object:property-change:accessible-name",
          "window", "focus")

state = {"events": [], "menu": None, "menu_new": False}


def _states(accessible):
    return sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def _actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def _text(accessible):
    try:
        return accessible.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def _node(accessible, depth=0):
    node = {"role": accessible.getRoleName(), "name": accessible.name,
            "description": accessible.description, "states": _states(accessible),
            "actions": _actions(accessible), "children": []}
    if node["role"] == "text":
        node["text"] = _text(accessible)
    if depth < 8:
        node["children"] = [_node(child, depth + 1) for child in accessible if child is not None]
    return node


def _program():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.get_process_id() == PROGRAM_PID:
            return app
    return None


def _is_menu(accessible):
    return accessible.getRoleName() in ("popup menu", "menu")


def _remember_menu(source):
    # A highlighted item tells which menu is up as well as the menu's own event.
    menu = source if _is_menu(source) else source.parent
    if menu is not None and _is_menu(menu):
        state["menu"] = menu
        state["menu_new"] = True


def _on_event(event):
    try:
        if event.host_application.get_process_id() != PROGRAM_PID:
            return
        source = event.source
        state["events"].append({"type": event.type, "role": source.getRoleName(),
                                "name": source.name, "detail1": event.detail1})
        if event.type.startswith(("object:state-changed:showing",
                                  "object:state-changed:focused", "window")):
            if (event.detail1 or event.type.startswith("window")) and (
                    _is_menu(source) or source.getRoleName() == "menu item"):
                _remember_menu(source)
    except Exception:  # an object gone while its event travelled
        pass


def _press(accessible):
    action = accessible.queryAction()
    for i in range(action.nActions):
        if action.getName(i).lower() == "press":
            # After the answer: the press may wait for a modal dialog.
            GLib.idle_add(lambda: _do(action, i))
            return True
    return False


def _do(action, index):
    try:
        action.doAction(index)
    except Exception:  # a reply that waits for the dialog times out; the press went
        pass
    return False


def _named(accessible, name, depth=0):
    """The first control named so, depth first."""
    if accessible is None or depth > 8:
        return None
    if accessible.name == name and depth > 0:
        return accessible
    for child in accessible:
        found = _named(child, name, depth + 1)
        if found is not None:
            return found
    return None


def _answer(line):
    command, _, argument = line.strip().partition(" ")
    if command == "tree":
        app = _program()
        if app is None:
            return None
        app.clearCache()
        return _node(app)
    if command == "events":
        events, state["events"] = state["events"], []
        return events
    if command == "menu":
        menu, new = state["menu"], state["menu_new"]
        state["menu_new"] = False
        return [child.name for child in menu if child is not None] if new else None
    if command == "press":
        for child in (state["menu"] or []):
            if child is not None and child.name == argument:
                return _press(child)
        control = _named(_program(), argument)
        return control is not None and _press(control)
    return {"error": "unknown command " + command}


def _on_command(channel, _condition):
    line = channel.readline()
    if not line:
        pyatspi.Registry.stop()
        return False
    try:
        answer = _answer(line)
    except Exception as error:
        answer = {"error": repr(error)}
    sys.stdout.write(json.dumps(answer, ensure_ascii=False) + "\n")
    sys.stdout.flush()
    return True


def main():
    pyatspi.Registry.registerEventListener(_on_event, *EVENTS)
    channel = GLib.IOChannel.unix_new(sys.stdin.fileno())
    GLib.io_add_watch(channel, GLib.IO_IN | GLib.IO_HUP, _on_command)
    sys.stdout.write(json.dumps("ready") + "\n")
    sys.stdout.flush()
    pyatspi.Registry.start()


if __name__ == "__main__":
    main()
