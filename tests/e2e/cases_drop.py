"""A file dragged from another program and dropped on a page, through XDND."""

import os
import select
import subprocess
import sys
import time

import cases_book
from book import BookModel
from harness import DEFAULT_TIMEOUT, Failure, Session, check, wait_for
from places import text_point

SOURCE_PLACE = (600, 100)


def start_drag_source(session, path, *more_paths):
    """drag_source.py on the session's display, offering one file or several;
    returns its process and window."""
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "drag_source.py")
    env = dict(session.env, GDK_BACKEND="x11", NO_AT_BRIDGE="1")
    process = session._start([sys.executable, script, *map(str, SOURCE_PLACE), path, *more_paths],
                             env=env, stdout=subprocess.PIPE, text=True)
    window = wait_for(lambda: session.x("xdotool", "search", "--onlyvisible", "--name",
                                        "^drag source$", check_status=False).split(),
                      "the drag source's window")[0]
    return process, session._geometry(window)


def read_report(process, timeout=DEFAULT_TIMEOUT):
    ready, _, _ = select.select([process.stdout], [], [], timeout)
    if not ready:
        raise Failure("the drag source never ended its drag")
    return process.stdout.readline().strip()


def drag_file(session, source, target, steps=10):
    """Presses on the source, moves to target in steps as a hand does, lets go."""
    x, y = source["x"] + source["width"] // 2, source["y"] + source["height"] // 2
    session.xdotool("mousemove", "--sync", str(x), str(y), "mousedown", "1")
    try:
        for step in range(1, steps + 1):
            session.xdotool("mousemove", "--sync", str(x + (target[0] - x) * step // steps),
                            str(y + (target[1] - y) * step // steps))
            # Each position goes to the target and its answer comes back
            # before the next one is sent.
            time.sleep(0.05)
        session.settle()
    finally:
        session.xdotool("mouseup", "1")


def drop_on(session, page, *paths):
    """Drags files from another program onto a page; returns the drag
    source's process once its drag has ended there."""
    process, source = start_drag_source(session, *paths)
    drag_file(session, source, text_point(page))
    report = read_report(process)
    check(report == "drag-end", "the drag ended with %r" % report)
    return process


def drop_opens_the_book(exe, fixtures):
    """A book file dropped on the left page of a new book opens there: typing
    into its first page and Ctrl+S save into the dropped file. Of two books
    dropped on the right page, the first opens and the second is left alone."""
    with Session(exe) as session:
        path = cases_book.copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, right = cases_book.open_book(session)
        process = drop_on(session, left, path)
        check(session.no_dialog(), "a message box after the drop")
        cases_book.replace_text(session, left, "dropped")
        session.keys(left, "ctrl+s")
        expected.set_text(1, "dropped")
        cases_book.wait_saved(session, path, expected)
        check(os.listdir(session.program_file("Data")) == [], "the new book was saved")
        session._end(process)
        wait_for(lambda: not session.x("xdotool", "search", "--onlyvisible", "--name",
                                       "^drag source$", check_status=False).split(),
                 "the first drag source to go")

        first = cases_book.copy_sample(session, fixtures, "first")
        second = cases_book.copy_sample(session, fixtures, "second")
        second_before = BookModel.from_files(second, second[:-4] + ".kdt")
        process = drop_on(session, right, first, second)
        check(session.no_dialog(), "a message box after the second drop")
        expected = BookModel.from_files(first, first[:-4] + ".kdt")
        cases_book.replace_text(session, left, "first of two")
        session.keys(left, "ctrl+s")
        expected.set_text(1, "first of two")
        cases_book.wait_saved(session, first, expected)
        cases_book.wait_saved(session, second, second_before)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"drop_opens_the_book": drop_opens_the_book}
