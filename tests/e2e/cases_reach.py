"""Under a window manager: the keyboard at the cover from the first moment,
and dialogs that can be neither minimised nor maximised nor pushed off the
screen by their frames."""

import os

import cases_book
import desktop
from harness import Session, check, stays, wait_for
from places import CLOSED, OPENED

WINDOW_MANAGER = os.environ.get("E2E_WM") or "openbox"
SCREEN = (1280, 800)
# Actions that would hide a modal question or fill the screen with it.
UNWANTED = {"MINIMIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"}


def typed_key(session, *keys):
    """Keys sent to whichever window holds the keyboard, with no click first."""
    session.xdotool("key", "--delay", "30", *keys)
    session.settle()


def keyboard_at(session, window):
    return wait_for(lambda: session.x("xdotool", "getwindowfocus",
                                      check_status=False).strip() == window["id"],
                    "the keyboard at the cover")


def keyboard_at_first_cover(exe, _fixtures):
    """A fresh program started from the desktop's menu: the cover holds the
    keyboard without a click, Ctrl+Shift+Down opens the book and Esc ends it."""
    with Session(exe, wm=WINDOW_MANAGER) as session:
        session.env["DESKTOP_STARTUP_ID"] = "cardtsuzuri-e2e-1_TIME0"
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        keyboard_at(session, cover)
        startup = session.x("xprop", "-id", cover["id"], "_NET_STARTUP_ID", check_status=False)
        check("cardtsuzuri-e2e-1_TIME0" in startup,
              "the start-up notification did not reach the cover: %r" % startup.strip())
        typed_key(session, "ctrl+shift+Down")
        session.wait_pages(OPENED)
        typed_key(session, "Escape")
        session.wait_program_end()


def keyboard_after_start_error(exe, _fixtures):
    """After the start-up error box for a book that is not there, the cover has
    the keyboard: Esc ends the program without a click."""
    with Session(exe, wm=WINDOW_MANAGER) as session:
        session.start_program(session.work_file("無い本.txt"))
        box = session.wait_dialog()
        check_no_hiding(session, box)
        session.answer("Return")
        cover, = session.wait_pages(CLOSED)
        keyboard_at(session, cover)
        typed_key(session, "Escape")
        session.wait_program_end()


def allowed_actions(session, window):
    """The actions the window manager offers for the window, once it offers any."""
    def probe():
        actions = session.looks().atom_names(window["id"], "_NET_WM_ALLOWED_ACTIONS",
                                             "_NET_WM_ACTION_")
        return set(actions) if actions is not None else None
    return wait_for(probe, "the window manager's allowed actions")


def frame_extents(session, window):
    """left, right, top, bottom of the window manager's frame."""
    def probe():
        extents = session.looks().cardinals(window["id"], "_NET_FRAME_EXTENTS")
        return extents if extents is not None and len(extents) == 4 else None
    return wait_for(probe, "the frame's extents")


def viewable(session, window):
    return (session.looks().viewable(window["id"])
            and "HIDDEN" not in desktop.window_states(session, window))


def check_no_hiding(session, window):
    """The dialog offers neither minimise nor maximise, and a minimise asked of
    the window manager all the same leaves it on the screen."""
    actions = allowed_actions(session, window)
    offered = actions & UNWANTED
    check(not offered, "%s offers %s" % (window["name"], sorted(offered)))
    check("CLOSE" in actions and "MOVE" in actions,
          "%s cannot be moved and closed: %s" % (window["name"], sorted(actions)))
    session.xdotool("windowminimize", window["id"])
    session.settle()
    wait_for(lambda: viewable(session, window), "%s back after a minimise" % window["name"])


def check_frame_on_screen(session, window, at_once=False):
    """The window's frame lies on the screen: at once, from the first look on
    and for a second after it, or (a dialog that grows late) in time."""
    def probe():
        shown = session.looks().describe(window["id"])
        left, right, top, bottom = frame_extents(session, window)
        frame = (shown["x"] - left, shown["y"] - top,
                 shown["x"] + shown["width"] + right, shown["y"] + shown["height"] + bottom)
        inside = frame[0] >= 0 and frame[1] >= 0 and frame[2] <= SCREEN[0] and frame[3] <= SCREEN[1]
        return frame if inside else None
    try:
        if at_once:
            stays(probe, "the frame on the screen")
        else:
            wait_for(probe, "the frame on the screen", timeout=3)
    except AssertionError:
        shown = next((w for w in session.shown_windows() if w["id"] == window["id"]), window)
        raise AssertionError("%s's frame leaves the screen: client %r, extents %r" % (
            window["name"], shown, frame_extents(session, window)))


def close_with_escape(session, window):
    session.xdotool("windowfocus", "--sync", window["id"])
    session.xdotool("key", "Escape")
    wait_for(lambda: all(w["id"] != window["id"] for w in session.shown_windows()),
             "%s to close" % window["name"])


def menu_item(session, page, *keys, handle_x=112, handle_y=46, scale=1):
    # xdotool waits in vain for a pointer sent where it already stands.
    session.xdotool("mousemove", "--sync", "1", "1")
    session.press(page["x"] + handle_x * scale, page["y"] + handle_y * scale, button=3)
    session.wait_menu()
    session.xdotool("key", "--delay", "30", *keys)
    return session.wait_dialog()


def dialogs_cannot_be_lost(exe, fixtures):
    """The About window, a question, and the open, font and colour dialogs offer
    neither minimise nor maximise, and open with their frames on the screen."""
    with Session(exe, wm=WINDOW_MANAGER) as session:
        path = cases_book.copy_sample(session, fixtures)
        left, _ = cases_book.open_book(session, path)
        opened = [
            ("About", ["Down"] * 10 + ["Return"]),
            ("font", ["Down"] * 8 + ["Right", "Return"]),
            ("colour", ["Down"] * 9 + ["Right", "Return"]),
        ]
        for _what, keys in opened:
            dialog = menu_item(session, left, *keys)
            check_no_hiding(session, dialog)
            check_frame_on_screen(session, dialog)
            close_with_escape(session, dialog)
        session.keys(left, "ctrl+o")
        dialog = session.wait_dialog()
        check_no_hiding(session, dialog)
        check_frame_on_screen(session, dialog)
        close_with_escape(session, dialog)
        cases_book.replace_text(session, left, "a")
        session.keys(left, "Escape")
        box = session.wait_dialog()
        check_no_hiding(session, box)
        session.answer("Escape")
        session.keys(left, "Escape")
        session.answer("n")
        session.wait_program_end()


def font_dialog_frame_at_192dpi(exe, fixtures):
    """At 192 dpi on an 800-pixel screen the tall font dialog, opened over the
    book, keeps its frame's foot on the screen."""
    with Session(exe, wm=WINDOW_MANAGER, dpi=192) as session:
        path = cases_book.copy_sample(session, fixtures)
        session.start_program(path)
        cover, = session.wait_pages([(2 * x, 2 * y) for x, y in CLOSED])
        session.press(cover["x"] + 40, cover["y"] + 40)
        left, _ = session.wait_pages([(2 * x, 2 * y) for x, y in OPENED])
        dialog = menu_item(session, left, *(["Down"] * 8 + ["Right", "Return"]), scale=2)
        check_frame_on_screen(session, dialog, at_once=True)
        close_with_escape(session, dialog)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (keyboard_at_first_cover, keyboard_after_start_error,
                                 dialogs_cannot_be_lost, font_dialog_frame_at_192dpi)}
