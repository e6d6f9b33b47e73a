"""A book named at the start that cannot be read, and a drag whose release
never reaches the handle."""

import os
import subprocess

import book
from harness import DEFAULT_TIMEOUT, Session, check, wait_for
from places import CLOSED, OPENED, cover_point, handle_point


def start_past_message(session, *args):
    """Starts the program, answers the one message box of its start, and
    returns the closed book's cover."""
    session.start_program(*args)
    box = session.answer("Return")
    cover, = session.wait_pages(CLOSED)
    return box, cover


def cover_picture(session, cover):
    session.xdotool("windowfocus", "--sync", cover["id"])
    session.settle()
    return subprocess.run(["import", "-window", cover["id"], "-depth", "8", "rgb:-"],
                          env=session.env, capture_output=True, check=True,
                          timeout=DEFAULT_TIMEOUT).stdout


def type_and_save(session, cover, text):
    session.press(*cover_point(cover))
    left, _ = session.wait_pages(OPENED)
    session.type_text(left, text)
    session.keys(left, "ctrl+s")
    return left


def wait_file(path, expected):
    def probe():
        try:
            with open(path, "rb") as saved:
                return saved.read() == expected
        except OSError:
            return False
    wait_for(probe, "%s to hold %r" % (path, expected))


def new_book_named_at_start(exe, _fixtures):
    """A name that is not there yet starts a new book by that name: the first
    Ctrl+S creates it and its style file there, and Data stays empty."""
    with Session(exe) as session:
        path = session.work_file("new words.txt")
        _, cover = start_past_message(session, path)
        left = type_and_save(session, cover, "word")
        wait_file(path, b"word\r\n\r\n")
        wait_file(session.work_file("new words.kdt"), book.new_style_file(2))
        check(session.no_dialog(), "a message box after saving")
        check(os.listdir(session.program_file("Data")) == [], "Data was written")
        session.keys(left, "Escape")
        session.wait_program_end()


def folder_named_at_start(exe, _fixtures):
    """A folder given as the book: the new book in Data, and the cover looks
    as it does after a start without a name."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        plain = cover_picture(session, cover)
        session.keys(cover, "Escape")
        session.wait_program_end()

        folder = session.work_file("words.txt")
        os.makedirs(folder)
        _, cover = start_past_message(session, folder)
        check(cover_picture(session, cover) == plain,
              "the cover differs from the new book's cover")
        left = type_and_save(session, cover, "word")
        wait_file(session.program_file(os.path.join("Data", "新規カード.txt")), b"word\r\n\r\n")
        check(os.path.isdir(folder) and os.listdir(folder) == [], "the folder was written")
        session.keys(left, "Escape")
        session.wait_program_end()


def drag_release_in_menu(exe, _fixtures):
    """A left press on the handle, then a right press that opens the menu,
    which takes both releases: once the menu is gone, moving the pointer
    leaves the book where it was."""
    with Session(exe) as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, _ = session.wait_pages(OPENED)
        x, y = handle_point(left, left=True)
        session.xdotool("mousemove", "--sync", str(x), str(y), "mousedown", "1")
        session.settle()
        session.xdotool("mousedown", "3")
        menu = session.wait_menu()
        session.xdotool("mouseup", "3")
        session.xdotool("mouseup", "1")
        session.settle()
        session.xdotool("windowfocus", "--sync", menu["id"])
        session.xdotool("key", "Escape")
        wait_for(lambda: all(w["id"] != menu["id"] for w in session.shown_windows()),
                 "the menu to close")
        for step in range(1, 6):
            session.xdotool("mousemove", "--sync", str(x + 30 * step), str(y + 20 * step))
        # Closing the book comes after the moves in the program's queue: the
        # cover stands where the right page stood, and the right page where
        # the drag left it.
        session.keys(left, "ctrl+shift+Up")
        cover, = session.wait_pages(CLOSED)
        session.keys(cover, "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (new_book_named_at_start, folder_named_at_start,
                                 drag_release_in_menu)}
