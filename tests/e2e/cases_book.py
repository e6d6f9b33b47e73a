"""A book made on Windows: opened, turned, typed into, changed and saved."""

import os
import shutil

from book import BookModel
from cases_start import check_settings_file
from harness import Session, check, wait_for
from places import CLOSED, OPENED, cover_point, handle_point


def copy_sample(session, fixtures, folder=None):
    """The sample book in the session's work folder; returns its text file's name."""
    target = os.path.join(session.work, folder) if folder else session.work
    os.makedirs(target, exist_ok=True)
    for name in ("sample.txt", "sample.kdt"):
        shutil.copyfile(os.path.join(fixtures, name), os.path.join(target, name))
    return os.path.join(target, "sample.txt")


def open_book(session, *args):
    session.start_program(*args)
    cover, = session.wait_pages(CLOSED)
    session.press(*cover_point(cover))
    return session.wait_pages(OPENED)


def replace_text(session, page, text):
    session.keys(page, "ctrl+a")
    session.type_text(page, text)


def wait_saved(session, text_path, expected):
    """Waits until the text file holds the expected bytes and the style file is
    written after it."""
    def probe():
        with open(text_path, "rb") as saved:
            return saved.read() == expected.text_file()
    try:
        wait_for(probe, "the book to be saved")
    except AssertionError:
        with open(text_path, "rb") as saved:
            raise AssertionError("saved text differs:\n%r\nexpected\n%r"
                                 % (saved.read(), expected.text_file()))
    style_path = text_path[:-len(".txt")] + ".kdt"
    wait_for(lambda: open(style_path, "rb").read() == expected.style_file(),
             "the style file to hold the expected records")


def turn_type_and_save(exe, fixtures):
    """Ctrl with the arrows turns the pages; typed text goes into the page shown;
    Ctrl+S writes both files, after which End asks nothing."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, right = open_book(session, path)
        session.keys(left, "ctrl+Right", "ctrl+shift+Right")   # pages 4 and 5
        replace_text(session, left, "neko")
        expected.set_text(4, "neko")
        session.keys(left, "ctrl+Down")                         # pages 19 and 20
        replace_text(session, right, "last")
        expected.set_text(20, "last")
        session.keys(right, "ctrl+Up")                          # pages 1 and 2
        replace_text(session, left, "ねこ")
        expected.set_text(1, "ねこ")
        session.keys(right, "ctrl+shift+Left", "ctrl+Left")    # stays at pages 1 and 2
        replace_text(session, right, "two")
        expected.set_text(2, "two")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        check(session.no_dialog(), "a message box after saving")
        session.keys(left, "Escape")
        session.wait_program_end()
        check_settings_file(session)


def typing_then_end_question(exe, fixtures):
    """Typed text counts as a change: End asks, and No leaves both files as they were."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        unchanged = BookModel.from_files(path, path[:-4] + ".kdt")
        left, right = open_book(session, path)
        session.type_text(right, "unsaved")
        session.keys(left, "Escape")
        session.answer("n")
        session.wait_program_end()
        wait_saved(session, path, unchanged)
        check_settings_file(session)


def insert_and_delete_keys(exe, fixtures):
    """Insert makes an empty page at the left; Delete asks first, Cancel keeps the
    page, OK removes it, and the keystroke takes no character from the next page."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = open_book(session, path)
        session.keys(left, "ctrl+Right", "Insert")             # empty page 3
        expected.insert(3)
        session.keys(left, "ctrl+shift+Right", "End", "Delete")  # old page 3 on the left
        session.answer("Escape")
        session.keys(left, "Delete")
        session.answer("Return")
        expected.delete(4)
        session.keys(left, "End", "Delete")                     # the empty page 3 now
        session.answer("Escape")
        replace_text(session, left, "inserted")
        expected.set_text(3, "inserted")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        session.keys(left, "Escape")
        session.wait_program_end()


def turn_past_the_end(exe, fixtures):
    """Turning past the last page asks; No stays, Yes adds an empty page in the
    built-in style, which the save writes."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = open_book(session, path)
        session.keys(left, "ctrl+Down", "ctrl+shift+Right")    # pages 19 and 20
        session.answer("n")
        session.keys(left, "ctrl+shift+Right")
        session.answer("y")                                     # pages 20 and 21
        expected.insert(21)
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        session.keys(left, "Escape")
        session.wait_program_end()


def menu_insert_then_end_question(exe, fixtures):
    """Insert from the right page's menu sets a change; End asks, Cancel goes on,
    Yes saves the book before the program ends."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, right = open_book(session, path)
        session.press(*handle_point(right, left=False), button=3)
        session.wait_menu()
        # New, Open, Save, Save As, the page submenu, then Insert.
        session.xdotool("key", "--delay", "30", *["Down"] * 6, "Return")
        session.settle()
        expected.insert(2)
        replace_text(session, left, "typed")
        expected.set_text(1, "typed")
        session.keys(left, "Escape")
        session.answer("Escape")
        check(session.running(), "Cancel ended the program")
        session.wait_pages(OPENED)
        session.keys(left, "Escape")
        session.answer("y")
        session.wait_program_end()
        wait_saved(session, path, expected)
        check_settings_file(session)


def relative_book_name(exe, fixtures):
    """A book named relative to the current folder opens from there, and saves there;
    a name in double quotes as well."""
    for folder, quote in (("", ""), ("単語帳", ""), ("単語帳/英 語", '"')):
        with Session(exe) as session:
            path = copy_sample(session, fixtures, folder)
            expected = BookModel.from_files(path, path[:-4] + ".kdt")
            left, _ = open_book(session, quote + os.path.join(folder, "sample.txt") + quote)
            check(session.no_dialog(), "a message box on opening %s" % folder)
            replace_text(session, left, "relative")
            expected.set_text(1, "relative")
            session.keys(left, "ctrl+s")
            wait_saved(session, path, expected)
            session.keys(left, "Escape")
            session.wait_program_end()


CASES = {f.__name__: f for f in (turn_type_and_save, typing_then_end_question,
                                 insert_and_delete_keys, turn_past_the_end,
                                 menu_insert_then_end_question, relative_book_name)}
