"""Finding a word in a book of 2,000 pages: Ctrl+F, Enter, F3, a word that is
nowhere, and Esc back to the page."""

import cases_book
from book import BookModel
from harness import Session, check, wait_for
from places import CLOSED, OPENED, PAGE_SIZE, cover_point

FIND_TITLE = "検索"
PAGES = 2000
# The word is typed as リンゴ; the pages hold it in hiragana and in half-width
# katakana, and the second one is the last page but one, which the last-page
# key shows on the left as well.
APPLE_PAGES = {7: "青いりんご", 1999: "ﾘﾝｺﾞジュース"}

# Parts of the windows at 96 dpi, in pixels: the left page's number
# (60, 600, 1035 x 180 twips) and the find box's status line.
LABEL = (4, 40, 69, 12)
STATUS = (4, 27, 309, 12)


def write_book(path):
    with open(path, "wb") as book:
        for page in range(1, PAGES + 1):
            text = APPLE_PAGES.get(page, "単語 %d たんご" % page)
            book.write((text + "\r\n").encode("cp932"))


def gray(session, window, part):
    """The pixels of a part of a window, one byte of gray each."""
    x, y, width, height = part
    return session.gray_pixels(window["x"] + x, window["y"] + y, width, height)


def book_pages(session):
    return sorted((w for w in session.shown_windows()
                   if w["type"] == "UTILITY" and w["name"] != FIND_TITLE), key=lambda w: w["x"])


def find_box(session):
    return next((w for w in session.shown_windows() if w["name"] == FIND_TITLE), None)


def wait_label(session, left, expected, what):
    """Waits until the left page's number shows the pixels it showed at a page
    reached by turning."""
    try:
        wait_for(lambda: gray(session, left, LABEL) == expected, what)
    except AssertionError:
        raise AssertionError("the left page's number is not the one of " + what)


def has_text(pixels):
    return min(pixels) < 96


def find_in_a_book_of_2000_pages(exe, _fixtures):
    """Enter finds the page holding りんご and shows it as the left page; F3 in a
    page finds the next one; a word that is nowhere leaves the book where it was
    and shows a status; Esc closes the box and the keyboard is back in the page,
    whose found word typing replaces."""
    with Session(exe) as session:
        path = session.work_file("単語帳.txt")
        write_book(path)
        session.start_program(path)
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, _ = session.wait_pages(OPENED)

        # The page numbers as turning shows them, to compare the searches with.
        label = {1: gray(session, left, LABEL)}
        session.keys(left, "ctrl+Right", "ctrl+Right", "ctrl+Right")   # pages 7 and 8
        label[7] = gray(session, left, LABEL)
        session.keys(left, "ctrl+Down")                                # pages 1999 and 2000
        label[1999] = gray(session, left, LABEL)
        session.keys(left, "ctrl+Up")
        wait_label(session, left, label[1], "page 1")
        check(len({label[1], label[7], label[1999]}) == 3, "the page numbers look alike")

        session.keys(left, "ctrl+f")
        box = wait_for(lambda: find_box(session), "the find box")
        check((box["x"], box["y"], box["width"]) == (left["x"], left["y"] + PAGE_SIZE[1] + 3, 317),
              "the find box at %s, not below the pages" % box)
        session.type_text(box, "リンゴ")
        session.keys(box, "Return")
        wait_label(session, left, label[7], "page 7")
        check(not has_text(gray(session, box, STATUS)), "a status after a word was found")

        session.keys(left, "F3")
        wait_label(session, left, label[1999], "page 1999")
        check(find_box(session) is not None, "F3 closed the find box")

        session.keys(box, "ctrl+a")
        session.type_text(box, "ばなな")
        session.keys(box, "Return")
        wait_for(lambda: has_text(gray(session, box, STATUS)), "the status 見つかりません")
        check(gray(session, left, LABEL) == label[1999], "a word that is nowhere turned the book")
        check([(p["x"], p["y"]) for p in book_pages(session)] == OPENED, "the pages moved")

        session.keys(box, "Escape")
        wait_for(lambda: find_box(session) is None, "the find box to close")
        # A window manager hands the keyboard over in its own time, as it does
        # before a person's next key; the page it reaches must be the left one.
        wait_for(lambda: session.x("xdotool", "getwindowfocus", check_status=False).strip()
                 == left["id"], "the keyboard back in the left page")
        # No window is named: the keys go where the program put the keyboard.
        session.xdotool("type", "--delay", "30", "pear")
        session.settle()
        session.xdotool("key", "ctrl+s")
        expected = "pearジュース\r\n".encode("cp932")

        def saved_page():
            with open(path, "rb") as saved:
                lines = saved.read().split(b"\r\n")
            return lines[1998] + b"\r\n" if len(lines) > PAGES else None
        try:
            wait_for(lambda: saved_page() == expected, "the book to be saved")
        except AssertionError:
            raise AssertionError("page 1999 saved as %r, expected %r" % (saved_page(), expected))
        session.xdotool("key", "Escape")
        session.wait_program_end()


def wm_keyboard_returns_after_find(exe, fixtures):
    """Under a window manager, Esc in the find box gives the keyboard back to
    the left page, where the next keys type and save."""
    with Session(exe) as session:
        path = cases_book.copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = cases_book.open_book(session, path)
        session.keys(left, "ctrl+f")
        box = wait_for(lambda: find_box(session), "the find box")
        session.keys(box, "Escape")
        wait_for(lambda: find_box(session) is None, "the find box to close")
        wait_for(lambda: session.x("xdotool", "getwindowfocus", check_status=False).strip()
                 == left["id"], "the keyboard back in the left page")
        # No window is named: the keys go where the program put the keyboard.
        session.xdotool("key", "--delay", "30", "ctrl+a")
        session.xdotool("type", "--delay", "30", "pear")
        session.settle()
        session.xdotool("key", "ctrl+s")
        expected.set_text(1, "pear")
        cases_book.wait_saved(session, path, expected)
        session.xdotool("key", "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (find_in_a_book_of_2000_pages, wm_keyboard_returns_after_find)}
