"""What a screen reader sees of one program, read through pyatspi.

Runs as its own process on the session's AT-SPI bus, listening to the events
a screen reader listens to, and answers one JSON line per command line:

  tree             the program's windows and controls, as nested nodes
  events           the events seen since the last such command
  menu             the items of the popup menu shown last
  press NAME       presses the item NAME of that menu (answered before the
                   press, since the program may open a modal dialog from it)
  press-node PATH  presses the control at PATH (indices from "tree")

The program is told by its process id, the first argument."""

import json
import sys

import pyatspi
from gi.repository import GLib

PROGRAM_PID = int(sys.argv[1])
EVENTS = ("object:state-changed", "object:property-change:accessible-name",
          "window", "focus")

state = {"events": [], "menu": None}


def _states(accessible):
    return sorted(pyatspi.stateToString(s) for s in accessible.getState().getStates())


def _actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def _node(accessible, path=()):
    node = {"role": accessible.getRoleName(), "name": accessible.name,
            "description": accessible.description, "states": _states(accessible),
            "actions": _actions(accessible), "path": list(path), "children": []}
    if len(path) < 8:
        node["children"] = [_node(child, path + (i,)) for i, child in enumerate(accessible)
                            if child is not None]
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


def _node_at(path):
    accessible = _program()
    for index in path:
        accessible = accessible[index]
    return accessible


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
        menu = state["menu"]
        return None if menu is None else [child.name for child in menu if child is not None]
    if command == "press":
        menu = state["menu"]
        for child in (menu or []):
            if child is not None and child.name == argument:
                return _press(child)
        return False
    if command == "press-node":
        return _press(_node_at(json.loads(argument)))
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
