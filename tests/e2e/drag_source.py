"""A small window of another program that offers one file to drag, as a file
manager does: drag_source.py X Y PATH [PATH...]

GTK speaks XDND for it. The window is titled "drag source"; the process
prints "drag-failed" or "drag-end" when its drag is over."""

import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gdk, Gio, Gtk  # noqa: E402

TITLE = "drag source"
SIZE = (120, 60)


def main(argv):
    x, y = int(argv[1]), int(argv[2])
    uris = [Gio.File.new_for_path(path).get_uri() for path in argv[3:]]
    window = Gtk.Window(title=TITLE)
    window.set_default_size(*SIZE)
    window.move(x, y)
    source = Gtk.EventBox()
    source.add(Gtk.Label(label="book"))
    source.drag_source_set(Gdk.ModifierType.BUTTON1_MASK, [], Gdk.DragAction.COPY)
    source.drag_source_add_uri_targets()
    source.connect("drag-data-get",
                   lambda _widget, _context, data, _info, _time: data.set_uris(uris))
    source.connect("drag-failed", lambda *_args: report("drag-failed"))
    source.connect("drag-end", lambda *_args: report("drag-end"))
    window.add(source)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    Gtk.main()


def report(what):
    print(what, flush=True)
    return False


if __name__ == "__main__":
    main(sys.argv)
