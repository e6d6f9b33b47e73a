"""Practising with a book: the sheet over the meanings (F5), review rounds
(F6) with their bar, progress kept in the state folder, the book untouched."""

import hashlib
import os
import subprocess

from accessibility import AccessibilityBus, find
from harness import Session, check, wait_for
from places import CLOSED, OPENED, cover_point

BAR_TITLE = "練習"
WORDS = [("chien", "犬"), ("chat", "猫"), ("oiseau", "鳥"), ("poisson", "魚"),
         ("cheval", "馬"), ("vache", "牛")]
# A page's text box at 96 dpi: 60, 60, 2235 x 555 twips.
TEXT = (4, 4, 149, 37)


def _write_book(path):
    with open(path, "wb") as book:
        for word, meaning in WORDS:
            book.write(word.encode("cp932") + b"\r\n" + meaning.encode("cp932") + b"\r\n")


def _digest(path):
    with open(path, "rb") as book:
        return hashlib.sha256(book.read()).hexdigest()


def _gray(session, window, part):
    x, y, width, height = part
    shot = os.path.join(session.root, "practice.png")
    session.x("import", "-window", "root", shot)
    crop = "%dx%d+%d+%d" % (width, height, window["x"] + x, window["y"] + y)
    return subprocess.run(["convert", shot, "-crop", crop, "+repage", "-colorspace", "gray",
                           "-depth", "8", "gray:-"], check=True, capture_output=True).stdout


def _has_ink(session, page):
    return min(_gray(session, page, TEXT)) < 96


def _paper(session, page):
    """The page's colour: the lightest gray of its text box."""
    return max(_gray(session, page, TEXT))


def _bar(session):
    return next((w for w in session.shown_windows() if w["name"] == BAR_TITLE), None)


def _named(bus, name):
    return bool(find(bus.ask("tree"), name=name))


def _open(session, bus, path, days_ahead):
    session.env["CARDTSUZURI_PRACTICE_DAYS_AHEAD"] = str(days_ahead)
    session.start_program(path)
    cover, = session.wait_pages(CLOSED)
    if bus.listener is not None:
        session._end(bus.listener)
    bus.listen(session.program.pid)
    # The pointer still stands where the last start's press left it.
    session.xdotool("mousemove", "--sync", "0", "0")
    session.press(*cover_point(cover))
    return session.wait_pages(OPENED)


def _answer(session, bar, bus, digits, expected):
    for digit in digits:
        session.keys(bar, "space", digit)
    wait_for(lambda: _named(bus, expected), "the bar saying %s" % expected)


def _end(session, page):
    session.keys(page, "Escape")
    session.wait_program_end()


def practice_sheet_and_rounds_over_days(exe, _fixtures):
    """F5 covers the right page's text and keeps its colour, Space shows it,
    the next leaf arrives covered, a screen reader names the covered page
    without its text; a round of six leaves answered 2, 1, 2, ... ends with
    six known and five not yet; the next day offers all six, the day after
    only the three not answered again; the book's bytes never change."""
    with Session(exe) as session, AccessibilityBus(session) as bus:
        path = session.work_file("単語.txt")
        _write_book(path)
        before = _digest(path)

        left, right = _open(session, bus, path, 0)
        check(_has_ink(session, right), "the right page shows no text before the sheet")
        paper = _paper(session, right)
        session.keys(left, "F5")
        wait_for(lambda: not _has_ink(session, right), "the right page's text covered")
        check(_paper(session, right) == paper, "the covered page lost its colour")
        check(_has_ink(session, left), "the sheet covered the left page too")
        wait_for(lambda: _named(bus, "右ページ 2/12（隠れています）"), "the covered page's name")
        session.keys(left, "space")
        wait_for(lambda: _has_ink(session, right), "Space to show the right page")
        session.keys(left, "ctrl+Right")
        wait_for(lambda: _named(bus, "右ページ 4/12（隠れています）"), "the next leaf covered")
        check(not _has_ink(session, right), "the next leaf arrived uncovered")
        session.keys(left, "a", "1")
        session.keys(left, "F5")
        wait_for(lambda: _has_ink(session, right), "F5 again to take the sheet away")
        check(_digest(path) == before, "typing under the sheet reached the book")

        session.keys(left, "F6")
        bar = wait_for(lambda: _bar(session), "the practice bar")
        check(bar["y"] > left["y"] + left["height"] and bar["x"] == left["x"],
              "the bar at %s, not below the book" % bar)
        wait_for(lambda: _named(bus, "残り 6 ・ 覚えた 0 ・ まだ 0"), "the round of six leaves")
        _answer(session, bar, bus, ["2", "1"], "残り 5 ・ 覚えた 1 ・ まだ 1")
        _answer(session, bar, bus, ["2", "1", "2", "1", "2", "1", "2", "1", "2"],
                "今日の分は終わりました。次は 1 日後")
        session.keys(bar, "Escape")
        wait_for(lambda: _bar(session) is None, "Esc in the bar to end the round")
        _end(session, left)

        left, _ = _open(session, bus, path, 1)
        session.keys(left, "F6")
        bar = wait_for(lambda: _bar(session), "the bar on the next day")
        wait_for(lambda: _named(bus, "残り 6 ・ 覚えた 0 ・ まだ 0"), "six leaves due the next day")
        _answer(session, bar, bus, ["2", "2", "2"], "残り 3 ・ 覚えた 3 ・ まだ 0")
        session.keys(bar, "F6")
        wait_for(lambda: _bar(session) is None, "F6 in the bar to end the round")
        _end(session, left)

        left, _ = _open(session, bus, path, 2)
        session.keys(left, "shift+F6")
        wait_for(lambda: _named(bus, "残り 6 ・ 覚えた 0 ・ まだ 0"), "the other way's own round")
        bar = _bar(session)
        session.keys(bar, "Escape")
        session.keys(left, "F6")
        wait_for(lambda: _named(bus, "残り 3 ・ 覚えた 0 ・ まだ 0"), "only the three leaves due")
        _end(session, left)

        check(_digest(path) == before, "practice changed the book file")
        check(sorted(os.listdir(session.work)) == ["単語.txt"], "files beside the book: %s"
              % os.listdir(session.work))
        progress = session.program_file(os.path.join("State", "practice", "単語.txt.practice"))
        check(os.path.exists(progress), "no progress in the state folder")


CASES = {f.__name__: f for f in (practice_sheet_and_rounds_over_days,)}
