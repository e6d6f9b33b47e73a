"""The dialogs and boxes: their titles as designed, and their places over the book."""

from cases_book import copy_sample, open_book
from harness import Session, check, wait_for
from places import RIGHT_PAGE_STEP, handle_point

SCREEN = (1280, 800)


def _expected_place(window, area):
    """Where a window of its size stands centred over area (x, y, width, height),
    moved onto the screen where it would leave it."""
    def axis(start, length, size, screen):
        centre = start + (length - 1) // 2
        return min(max(centre - (size - 1) // 2, 0), screen - size)
    return (axis(area[0], area[2], window["width"], SCREEN[0]),
            axis(area[1], area[3], window["height"], SCREEN[1]))


def _check_dialog(session, title, area):
    dialog = session.wait_dialog()
    check(dialog["name"] == title, "dialog titled %r, expected %r" % (dialog["name"], title))
    expected = _expected_place(dialog, area)
    # A window manager frames the dialog and may settle its size after the
    # place was chosen: a few pixels of slack there, none on a bare server.
    slack = 12 if session.wm else 1
    check(abs(dialog["x"] - expected[0]) <= slack and abs(dialog["y"] - expected[1]) <= slack,
          "%s at %d,%d (%dx%d), expected %s over %s" % (
              title, dialog["x"], dialog["y"], dialog["width"], dialog["height"], expected, area))
    return dialog


def _close(session, dialog):
    session.xdotool("windowfocus", "--sync", dialog["id"])
    session.xdotool("key", "Escape")
    wait_for(lambda: all(w["id"] != dialog["id"] for w in session.shown_windows()),
             "the %s dialog to close" % dialog["name"])


def _area(*pages):
    left = min(p["x"] for p in pages)
    top = min(p["y"] for p in pages)
    right = max(p["x"] + p["width"] for p in pages)
    bottom = max(p["y"] + p["height"] for p in pages)
    return (left, top, right - left, bottom - top)


def dialogs_open_over_their_page(exe, fixtures):
    """Moved far from where it started, the book keeps its dialogs: a menu's
    dialog opens over its page, a key's over the book, kept on the screen and
    titled exactly as designed."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        left, right = open_book(session, path)
        left, right = session.drag(handle_point(left, left=True), (700, 380),
                                   [(873, 713), (873 + RIGHT_PAGE_STEP, 713)])
        # The right page's menu: the background colour of this page.
        session.press(*handle_point(right, left=False), button=3)
        session.wait_menu()
        session.xdotool("key", "--delay", "30", *["Down"] * 9, "Right", "Down", "Down", "Return")
        _close(session, _check_dialog(session, "色の設定", _area(right)))
        # Ctrl+O from the left page: the open dialog over the whole book.
        session.keys(left, "ctrl+o")
        _close(session, _check_dialog(session, "ファイルを開く", _area(left, right)))
        # The version window keeps its own place; its title has nothing added.
        session.press(*handle_point(left, left=True), button=3)
        session.wait_menu()
        session.xdotool("key", "--delay", "30", *["Down"] * 10, "Return")
        about = session.wait_dialog()
        check(about["name"] == "カード綴のﾊﾞｰｼﾞｮﾝ情報", "version window titled %r" % about["name"])
        _close(session, about)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"dialogs_open_over_their_page": dialogs_open_over_their_page}
