"""Japanese typed through a real input method (mozc under ibus and under fcitx5):
composed, converted, committed, cancelled, and kept to the page where it began."""

import os

from cases_text import check_shows_more, text_box_pixels
from harness import check, wait_for
from input_method import InputMethodSession
from places import CLOSED, OPENED, cover_point, page_number_point

BOOK = b"1\r\n2\r\n"


def open_small_book(session, text):
    path = session.work_file("book.txt")
    with open(path, "wb") as out:
        out.write(text)
    session.give_away(path)
    session.start_program(path)
    cover, = session.wait_pages(CLOSED)
    session.press(*cover_point(cover))
    left, right = session.wait_pages(OPENED)
    session.wait_composing_ready(left)
    return path, left, right


def save_and_read(session, page, path):
    """Ctrl+S, then the text file once the style file beside it has been written."""
    style = path[:-len(".txt")] + ".kdt"
    session.keys(page, "ctrl+s")
    wait_for(lambda: os.path.exists(style) and os.path.getsize(style) > 0, "the book to be saved")
    with open(path, "rb") as saved:
        return saved.read()


def cancelled_composition_stays_out(exe, method):
    """A composition cancelled with Esc never comes back at the next focus move."""
    with InputMethodSession(exe, method) as session:
        path, left, right = open_small_book(session, BOOK)
        session.compose(left, "ka")
        session.keys(left, "Escape", "Tab")
        saved = save_and_read(session, right, path)
        check(saved == BOOK, "the book saved as %r" % saved)
        check(session.running(), "the program ended")


def composition_converts_and_commits(exe, method):
    """ringo, Space, Return: the converted word goes in without a line break."""
    with InputMethodSession(exe, method) as session:
        path, left, _right = open_small_book(session, BOOK)
        session.compose(left, "ringo")
        session.keys(left, "space", "Return")
        saved = save_and_read(session, left, path)
        expected = bytes.fromhex("82 E8 82 F1 82 B2 31 0D 0A 32 0D 0A")
        check(saved == expected, "the book saved as %s" % saved.hex(" "))


def composition_keeps_its_page(exe, method):
    """Ctrl+Right while composing belongs to the input method: no page turns,
    and Return commits into the page the composition began in."""
    with InputMethodSession(exe, method) as session:
        book = b"1\r\n2\r\n3\r\n4\r\n"
        path, left, _right = open_small_book(session, book)
        session.compose(left, "ka")
        session.keys(left, "ctrl+Right", "Return")
        # Had the pages turned, Return would have committed into page 3.
        saved = save_and_read(session, left, path)
        expected = "か".encode("cp932") + book
        check(saved == expected, "the book saved as %r" % saved)


def page_number_click_keeps_composition(exe, method):
    """A double-click on the page number while composing keeps the keyboard in
    the page: the composition stays there, once, until Return commits it."""
    with InputMethodSession(exe, method) as session:
        book = b"1\r\n2\r\n3\r\n4\r\n"
        path, left, _right = open_small_book(session, book)
        session.keys(left, "ctrl+Right")
        session.compose(left, "ka")
        x, y = page_number_point(left)
        session.xdotool("mousemove", "--sync", str(x), str(y),
                        "click", "--repeat", "2", "--delay", "80", "1")
        session.settle()
        # Had the leaf turned, the letters would go into page 1.
        session.keys(left, "Return", "x", "Return")
        saved = save_and_read(session, left, path)
        expected = "1\r\n2\r\nかｘ3\r\n4\r\n".encode("cp932")
        check(saved == expected, "the book saved as %r" % saved)


def composition_past_the_line_shows_its_cursor(exe, method):
    """A composition longer than the page's line shows where it is being typed:
    kana composed after the first line fill the box's next line in sight."""
    with InputMethodSession(exe, method) as session:
        path, left, _right = open_small_book(session, BOOK)
        session.compose(left, "sakurasaku")
        before = text_box_pixels(session, left)
        session.compose(left, "rasaku")
        check_shows_more(before, text_box_pixels(session, left), "さくら composed after さくらさく")
        session.keys(left, "Return")
        saved = save_and_read(session, left, path)
        expected = "さくらさくらさく".encode("cp932") + BOOK
        check(saved == expected, "the book saved as %r" % saved)


CASES = {
    "%s_%s" % (method, case.__name__): (lambda exe, _fixtures, case=case, method=method:
                                        case(exe, method))
    for method in ("ibus", "fcitx5")
    for case in (cancelled_composition_stays_out, composition_converts_and_commits,
                 composition_keeps_its_page, page_number_click_keeps_composition,
                 composition_past_the_line_shows_its_cursor)
}
