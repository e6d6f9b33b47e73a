"""Every way a session ends keeps the typing: a signal, the X server going
away and the window manager's close. The typed word comes back through the
End question or through the recovery copy offered at the next start, and
the book's file is untouched until the user saves."""

import glob
import os
import signal
import struct
import time

from book import BookModel
from cases_book import copy_sample, open_book, replace_text, wait_saved
from harness import Session, check, stays, wait_for
from places import CLOSED, OPENED

# The question at the next start begins with the book's name.
QUESTION_START = "「sample.txt」には保存されていない変更があります"
# Within two seconds of the last change, with time to spare under load.
COPY_DELAY = 3.0


def copies(session):
    return glob.glob(os.path.join(session.program_file("State"), "*.recovery"))


def copied_first_page(path):
    """Page 1's text as the recovery copy holds it."""
    with open(path, "rb") as copy:
        data = copy.read()
    check(data[:8] == b"KDRCOPY1", "the copy starts with %r" % data[:8])
    at = 8
    (length,) = struct.unpack_from("<I", data, at)
    at += 4 + 2 * length + 8 + 1 + 8 + 8 + 4  # name, time, file stamp, counters
    (length,) = struct.unpack_from("<I", data, at)
    return data[at + 4:at + 4 + 2 * length].decode("utf-16-le")


def wait_copy_of(session, text):
    def probe():
        found = copies(session)
        return len(found) == 1 and copied_first_page(found[0]) == text
    wait_for(probe, "a recovery copy holding %r" % text, COPY_DELAY + 5)
    return copies(session)[0]


def recover_and_save(session, path, expected):
    """Starts the program on the book again: the question, Yes by Return (the
    default), then a save brings the typed word into the file."""
    session.start_program(path)
    box = session.wait_dialog()
    check(session.x("xprop", "-id", box["id"], "WM_NAME", check_status=False).find("カード綴") >= 0,
          "the question carries the program's title")
    session.answer("Return")
    cover, = session.wait_pages(CLOSED)
    # The pointer still stands where the first start's press left it, and
    # xdotool waits for a move that would never come.
    session.xdotool("mousemove", "--sync", "1", "1")
    session.press(cover["x"] + cover["width"] // 2, cover["y"] + cover["height"] // 2)
    left, _ = session.wait_pages(OPENED)
    with open(path, "rb") as text:
        check(text.read() == BookModel.from_files(path, path[:-4] + ".kdt").text_file(),
              "the book changed before the save")
    session.keys(left, "ctrl+s")
    wait_saved(session, path, expected)
    wait_for(lambda: not copies(session), "the save to remove the copy")
    session.keys(left, "Escape")
    session.wait_program_end()


def typed_into_sample(session, fixtures, word):
    """The sample book opened with word typed on its first page: returns the
    book's path, its bytes before the typing, the book the save must give and
    the two page windows."""
    path = copy_sample(session, fixtures)
    with open(path, "rb") as text:
        before = text.read()
    expected = BookModel.from_files(path, path[:-4] + ".kdt")
    pages = open_book(session, path)
    replace_text(session, pages[0], word)
    expected.set_text(1, word)
    return path, before, expected, pages


def check_untouched(path, before, what):
    with open(path, "rb") as text:
        check(text.read() == before, what)


def ended_by(signal_number):
    def case(exe, fixtures):
        """The signal writes the copy at once and the settings, ends cleanly and
        leaves the book as it was; the next start offers the copy back."""
        with Session(exe) as session:
            path, before, expected, _ = typed_into_sample(session, fixtures, "signalled")
            # At once: the copy must come from the signal, not from the timer.
            session.program.send_signal(signal_number)
            session.wait_program_end()
            check_untouched(path, before, "the book was written without the user's answer")
            check(os.path.exists(session.program_file("Default.ini")), "no Default.ini written")
            found = copies(session)
            check(len(found) == 1, "recovery copies: %r" % found)
            check(os.stat(found[0]).st_mode & 0o777 == 0o600, "the copy is readable by others")
            check(copied_first_page(found[0]) == "signalled", "the copy misses the typing")
            recover_and_save(session, path, expected)
    return case


def x_server_killed(exe, fixtures):
    """The X server goes away: Qt ends the program, and the copy written within
    two seconds of the typing brings the word back on a new display."""
    with Session(exe) as session:
        path, before, expected, _ = typed_into_sample(session, fixtures, "lost server")
        wait_copy_of(session, "lost server")
        session.processes[0].kill()  # the first process of a session is its Xvfb
        try:
            session.program.wait(timeout=10)
        except Exception:
            raise AssertionError("the program outlived its X server")
        check_untouched(path, before, "the book was written without the user's answer")
        session._start_display()
        session._start_desktop()
        recover_and_save(session, path, expected)


def window_manager_close(exe, fixtures):
    """wmctrl -c on a page window is the End command: its question, Cancel keeps
    both windows, No ends and drops the copy, Yes saves."""
    with Session(exe) as session:
        path, _, expected, (left, right) = typed_into_sample(session, fixtures, "closed")
        wait_copy_of(session, "closed")
        for page, answer in ((right, "Escape"), (left, "y")):
            session.x("wmctrl", "-i", "-c", page["id"])
            box = session.answer(answer)
            check(box["name"] == "カード綴", "no End question")
            if answer == "Escape":
                stays(lambda: len(session.pages()) == 2 and session.running(), "both pages shown")
        session.wait_program_end()
        wait_saved(session, path, expected)
        check(not copies(session), "the copy outlived the save")


def window_manager_close_answered_no(exe, fixtures):
    """No to the close's question drops the changes: the book stays as it was,
    the copy goes, and the next start asks nothing."""
    with Session(exe) as session:
        path, before, _, (left, _) = typed_into_sample(session, fixtures, "dropped")
        wait_copy_of(session, "dropped")
        session.x("wmctrl", "-i", "-c", left["id"])
        session.answer("n")
        session.wait_program_end()
        check_untouched(path, before, "the book was written after No")
        check(not copies(session), "the copy outlived the No")
        session.start_program(path)
        session.wait_pages(CLOSED)
        stays(session.no_dialog, "without a question", 1.0)
        session.keys(session.pages()[0], "Escape")
        session.wait_program_end()


def new_book_comes_back_without_a_book(exe, fixtures):
    """A new book that was never saved: after SIGTERM its copy is offered at the
    next start without a book, and its first save writes 新規カード.txt."""
    with Session(exe) as session:
        left, _ = open_book(session)
        replace_text(session, left, "never saved")
        session.program.send_signal(signal.SIGTERM)
        session.wait_program_end()
        book = os.path.join(session.program_file("Data"), "新規カード.txt")
        check(not os.path.exists(book), "the new book was written without the user's answer")
        check(len(copies(session)) == 1, "no copy of the new book")
        session.start_program()
        session.answer("Return")
        cover, = session.wait_pages(CLOSED)
        session.xdotool("mousemove", "--sync", "1", "1")
        session.press(cover["x"] + cover["width"] // 2, cover["y"] + cover["height"] // 2)
        left, _ = session.wait_pages(OPENED)
        session.keys(left, "ctrl+s")
        wait_for(lambda: os.path.exists(book) and open(book, "rb").read() == b"never saved\r\n\r\n",
                 "the recovered new book saved")
        wait_for(lambda: not copies(session), "the save to remove the copy")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {
    "new_book_comes_back_without_a_book": new_book_comes_back_without_a_book,
    "sigterm_keeps_the_typing": ended_by(signal.SIGTERM),
    "sighup_keeps_the_typing": ended_by(signal.SIGHUP),
    "x_server_killed_keeps_the_typing": x_server_killed,
    "wm_close_is_the_end_command": window_manager_close,
    "wm_close_answered_no_drops_the_copy": window_manager_close_answered_no,
}
