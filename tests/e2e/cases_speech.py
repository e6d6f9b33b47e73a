"""F9 speaks the page into the desktop's sound server; without one it says so
in one line below the page and the program goes on."""

import time

from harness import Session, check, stays, wait_for
from places import CLOSED, OPENED, PAGE_SIZE, cover_point
from sound import no_sound_server, record_for, start_sound_server

PHRASE = "to take something for granted"
LONG_PHRASE = ", ".join([PHRASE] * 4)
NOTICE_TITLE = "読み上げ"


def open_book(session, pages):
    path = session.work_file("words.txt")
    with open(path, "wb") as book:
        book.write("".join(page + "\r\n" for page in pages).encode("cp932"))
    session.start_program(path)
    cover, = session.wait_pages(CLOSED)
    session.press(*cover_point(cover))
    left, right = session.wait_pages(OPENED)
    return left, right


def notice(session):
    return next((w for w in session.shown_windows() if w["name"] == NOTICE_TITLE), None)


def f9_speaks_the_page_into_the_sound_server(exe, _fixtures):
    """F9 in the left page puts the phrase on the sink's monitor, a phrase's
    length of audible sound, again and again; F9 twice stops a long phrase at
    once."""
    with Session(exe) as session:
        start_sound_server(session)
        left, _ = open_book(session, [PHRASE, LONG_PHRASE, "pear"])

        # Once unheard, with nothing reading the monitor, which leaves the
        # sink its own latency: the page must still end, so that the next F9
        # speaks again rather than stops.
        session.keys(left, "F9")
        time.sleep(4.0)
        spoken = record_for(session, "phrase.wav", 3.0, lambda: session.keys(left, "F9"))
        stats = spoken.stats()
        seconds = spoken.sound_seconds()
        check(stats["Maximum amplitude"] > 0.1 and stats["RMS     amplitude"] > 0.005,
              "the monitor heard no speech: %s" % stats)
        check(1.0 <= seconds <= 3.0, "%.2f s of sound for %r" % (seconds, PHRASE))
        check(notice(session) is None, "a notice after speaking")

        # A loaded sound server may still be playing the phrase; an F9 then
        # would stop it instead of speaking the next page.
        for attempt in range(20):
            tail = record_for(session, "tail%d.wav" % attempt, 0.5, lambda: None)
            if tail.stats()["Maximum amplitude"] < 0.01:
                break

        # The long phrase, about seven seconds, turned to the left page and
        # stopped after a second and a half: from a moment after the second
        # F9 the monitor hears nothing.
        session.keys(left, "ctrl+shift+Right")
        session.keys(left, "F9")
        time.sleep(1.5)
        session.keys(left, "F9")
        time.sleep(0.3)
        after = record_for(session, "stopped.wav", 2.0, lambda: None).stats()
        check(after["Maximum amplitude"] < 0.01,
              "the monitor still heard speech after a second F9: %s" % after)

        session.keys(left, "Escape")
        session.wait_program_end()


def f9_without_sound_server_says_so_in_one_line(exe, _fixtures):
    """With no sound server the page gets one line below it, no message box,
    and the keys go on working."""
    with Session(exe) as session:
        no_sound_server(session)
        left, _ = open_book(session, [PHRASE, "りんご", "pear"])
        session.keys(left, "F9")
        line = wait_for(lambda: notice(session), "the notice below the page")
        check(line["y"] >= left["y"] + PAGE_SIZE[1] and line["x"] == left["x"],
              "the notice at %s, not below the left page %s" % (line, left))
        check(line["height"] < 30, "the notice is not one line: %s" % line)
        check(session.no_dialog(), "a message box for a missing sound server")
        # Again: the same line, still no box, and the book turns as ever.
        session.keys(left, "F9")
        stays(lambda: session.no_dialog(), "no message box")
        session.keys(left, "ctrl+shift+Right")
        check(session.running(), "the program ended")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (f9_speaks_the_page_into_the_sound_server,
                                  f9_without_sound_server_says_so_in_one_line)}
