"""The program on a desktop: under a real window manager, and at 192 dpi."""

import os

import cases_book
import desktop
from book import BookModel
from harness import Session, check, wait_for
from places import CLOSED, OPENED, PAGE_SIZE, cover_point, handle_point

WINDOW_MANAGER = os.environ.get("E2E_WM") or "openbox"

ABOUT_TITLE = "カード綴のﾊﾞｰｼﾞｮﾝ情報"
ABOUT_CLIENT_PLACE = (156, 129)   # 2340, 1935 twips


def check_off_taskbar(session, windows):
    for window in windows:
        check(not desktop.has_taskbar_entry(session, window),
              "%s window has a task-bar entry: type %s, states %s" % (
                  window["name"], window["type"], desktop.window_states(session, window)))


def wait_about(session):
    return wait_for(lambda: next((w for w in session.shown_windows()
                                  if w["name"].startswith(ABOUT_TITLE)), None),
                    "the About window")


def open_about(session, left):
    session.press(*handle_point(left, left=True), button=3)
    session.wait_menu()
    session.xdotool("key", "--delay", "30", "Up", "Up", "Return")   # the item above 終了
    return wait_about(session)


def wait_keyboard_in_page(session, closing):
    """Waits until the box has gone and the keyboard is in one of the pages."""
    def probe():
        shown = session.shown_windows()
        if any(w["id"] == closing["id"] for w in shown):
            return False
        focus = session.x("xdotool", "getwindowfocus", check_status=False).strip()
        return focus in {w["id"] for w in session.pages()}
    wait_for(probe, "the keyboard back in a page")


def typed_key(session, *keys):
    """Keys sent to whichever window holds the keyboard, as a user types them."""
    session.xdotool("key", "--delay", "30", *keys)
    session.settle()


def wm_places_and_taskbar(exe, _fixtures):
    """Under a window manager the book and the About window stand at their places,
    and none of them has a task-bar entry, nor has the book once closed and opened again."""
    with Session(exe, wm=WINDOW_MANAGER) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        check((cover["width"], cover["height"]) == PAGE_SIZE, "cover size %r" % (cover,))
        check_off_taskbar(session, [cover])
        session.press(*cover_point(cover))
        left, right = session.wait_pages(OPENED)
        check_off_taskbar(session, [left, right])
        about = open_about(session, left)
        check((about["x"], about["y"]) == ABOUT_CLIENT_PLACE,
              "About window's client area at %r" % ((about["x"], about["y"]),))
        check_off_taskbar(session, [about])
        check(about["name"] == ABOUT_TITLE, "About window titled %r" % about["name"])
        session.keys(about, "Escape")
        wait_keyboard_in_page(session, about)
        # Shown again after the window manager dropped their states on withdrawal.
        typed_key(session, "ctrl+shift+Up")
        cover, = session.wait_pages(CLOSED)
        check_off_taskbar(session, [cover])
        typed_key(session, "ctrl+shift+Down")
        left, right = session.wait_pages(OPENED)
        check_off_taskbar(session, [left, right])
        session.keys(left, "Escape")
        session.wait_program_end()


def wm_keyboard_returns_to_page(exe, fixtures):
    """After the About window or a message box closes, the next key acts in the page."""
    with Session(exe, wm=WINDOW_MANAGER) as session:
        path = cases_book.copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = cases_book.open_book(session, path)
        about = open_about(session, left)
        session.keys(about, "Escape")
        wait_keyboard_in_page(session, about)
        typed_key(session, "ctrl+shift+Up")
        session.wait_pages(CLOSED)
        typed_key(session, "ctrl+shift+Down")
        left, _ = session.wait_pages(OPENED)
        cases_book.replace_text(session, left, "a")
        session.keys(left, "Escape")
        box = session.answer("Escape")        # Cancel: the program goes on
        wait_keyboard_in_page(session, box)
        typed_key(session, "b", "ctrl+s")
        expected.set_text(1, "ab")
        cases_book.wait_saved(session, path, expected)
        typed_key(session, "Escape")
        session.wait_program_end()


# 192 dpi doubles every pixel measure of the places at 96 dpi.
HIGH_DPI_CLOSED = [(2 * x, 2 * y) for x, y in CLOSED]
HIGH_DPI_OPENED = [(2 * x, 2 * y) for x, y in OPENED]


def start_high_dpi(session, fixtures):
    """The sample book under a Japanese name, started on the 192 dpi desktop."""
    sample = cases_book.copy_sample(session, fixtures)
    path = os.path.join(session.work, "単語帳.txt")
    os.rename(sample, path)
    os.rename(sample[:-4] + ".kdt", path[:-4] + ".kdt")
    session.start_program(path)
    cover, = session.wait_pages(HIGH_DPI_CLOSED)
    return cover


def gray_pixels(session, area):
    """The pixels of an area of the screen (x, y, width, height), one byte of
    gray each, row by row."""
    return session.gray_pixels(*area)


def drawn_at_full_resolution(pixels, width, height):
    """Whether the picture has detail finer than two pixels: a picture drawn at
    96 dpi and enlarged has every 2 x 2 block of one colour."""
    fine = 0
    for y in range(0, height - 1, 2):
        for x in range(0, width - 1, 2):
            block = {pixels[y * width + x], pixels[y * width + x + 1],
                     pixels[(y + 1) * width + x], pixels[(y + 1) * width + x + 1]}
            fine += len(block) > 1
    return fine >= 20


# The text box within a page at 192 dpi, twice its 4, 4, 149 x 37 at 96 dpi:
# the page number beside it is black too, and must not count as the text.
HIGH_DPI_TEXT_BOX = (8, 8, 298, 74)


def check_crisp(session, window, what, part=None):
    """The window, or the part of it (x, y, width, height) that holds its
    text, shows text drawn at the screen's full resolution."""
    x, y, width, height = part or (0, 0, window["width"], window["height"])
    pixels = gray_pixels(session, (window["x"] + x, window["y"] + y, width, height))
    check(len(pixels) == width * height, "no picture of the %s" % what)
    check(min(pixels) < 96, "the %s shows no text" % what)
    check(drawn_at_full_resolution(pixels, width, height),
          "the %s is drawn at half the screen's resolution" % what)


def high_dpi_192(exe, fixtures):
    """At 192 dpi the windows are 314 x 110 at twice the places, and the cover and
    the pages are drawn at the screen's full resolution."""
    with Session(exe, wm=WINDOW_MANAGER, dpi=192) as session:
        cover = start_high_dpi(session, fixtures)
        check((cover["width"], cover["height"]) == (314, 110), "cover size %r" % (cover,))
        session.settle()
        check_crisp(session, cover, "cover")
        session.press(cover["x"] + 40, cover["y"] + 40)
        pages = session.wait_pages(HIGH_DPI_OPENED)
        session.xdotool("mousemove", "--sync", "0", "0")
        session.settle()
        for page, what in zip(pages, ("left page", "right page")):
            check((page["width"], page["height"]) == (314, 110), "%s size %r" % (what, page))
            check_crisp(session, page, what, HIGH_DPI_TEXT_BOX)
        session.keys(pages[0], "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (wm_places_and_taskbar, wm_keyboard_returns_to_page,
                                 high_dpi_192)}
