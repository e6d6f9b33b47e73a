"""Starting and ending the program, and what it needs from the desktop."""

import os
import subprocess

import book
from harness import Session, check, wait_for
from places import CLOSED, OPENED, PAGE_SIZE, RIGHT_PAGE_STEP, cover_point, handle_point


def check_settings_file(session):
    with open(session.program_file("Default.ini"), "rb") as ini:
        written = ini.read()
    check(book.key_count(written) == 17, "Default.ini holds %d keys" % book.key_count(written))
    expected = book.settings_file(book.BUILT_IN_SETTINGS)
    check(written == expected, "Default.ini differs:\n%r\nexpected\n%r" % (written, expected))


def start_without_book(exe, _fixtures):
    """No book: the cover alone at its place; Esc writes the settings and ends."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        check((cover["width"], cover["height"]) == PAGE_SIZE, "cover size %r" % (cover,))
        check(not os.path.exists(session.program_file("Default.ini")),
              "settings written before the end")
        session.keys(cover, "Escape")
        session.wait_program_end()
        check_settings_file(session)
        check(os.listdir(session.program_file("Data")) == [], "the new book was saved")


def cover_opens_and_closes(exe, _fixtures):
    """A press on the cover opens the book; the keys close and open it again."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, right = session.wait_pages(OPENED)
        for page in (left, right):
            check((page["width"], page["height"]) == PAGE_SIZE, "page size %r" % (page,))
        session.keys(left, "ctrl+shift+Up")
        cover, = session.wait_pages(CLOSED)
        session.keys(cover, "ctrl+shift+Down")
        left, _ = session.wait_pages(OPENED)
        session.keys(left, "Escape")
        session.wait_program_end()
        check_settings_file(session)


def drag_moves_the_book(exe, _fixtures):
    """A drag on either handle moves both pages by exactly the pointer's
    movement, bare or under a window manager; closing puts the cover where
    the right page stood."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, right = session.wait_pages(OPENED)
        for on_left, by in ((True, (100, -50)), (False, (-40, 120))):
            place = (left["x"] + by[0], left["y"] + by[1])
            start = handle_point(left if on_left else right, left=on_left)
            left, right = session.drag(start, by,
                                       [place, (place[0] + RIGHT_PAGE_STEP, place[1])])
        check((left["x"], left["y"]) == (233, 403), "left page at %r" % (left,))
        session.keys(left, "ctrl+shift+Up")
        cover, = session.wait_pages([(233 + RIGHT_PAGE_STEP, 403)])
        session.keys(cover, "Escape")
        session.wait_program_end()


def tray_icon(session):
    """The program's icon in trayer's panel at the foot of the screen."""
    return wait_for(lambda: next((w for w in session.shown_windows()
                                  if w["type"] not in ("UTILITY", "DIALOG")
                                  and w["y"] >= 768), None), "the tray icon")


def tray_menu_ends(exe, _fixtures):
    """With a notification area the icon is there from the start; End from its
    menu writes the settings and ends the program."""
    with Session(exe, with_tray=True) as session:
        session.start_program()
        session.wait_pages(CLOSED)
        icon = tray_icon(session)
        session.press(icon["x"] + icon["width"] // 2, icon["y"] + icon["height"] // 2)
        menu = session.wait_menu()
        session.xdotool("windowfocus", "--sync", menu["id"])
        session.xdotool("key", "--delay", "30", "Up", "Return")   # 終了, the last item
        session.wait_program_end()
        check_settings_file(session)


def no_display(exe, _fixtures):
    """Without any display the program says so on standard error and stops."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    result = subprocess.run([exe], env=env, capture_output=True, text=True, timeout=20)
    check(result.returncode not in (0,) and result.returncode > 0,
          "ended with status %d" % result.returncode)
    check("display" in result.stderr, "no notice: %r" % result.stderr)


CASES = {f.__name__: f for f in (start_without_book, cover_opens_and_closes,
                                 drag_moves_the_book, tray_menu_ends, no_display)}
