"""The book with Orca running: what the screen reader says after each command."""

import os

from accessibility import AccessibilityBus
from harness import Session, check, wait_for
from places import CLOSED, OPENED
from screen_reader import ScreenReader

PAGES = ["apple", "りんご", "dog", "犬", "cat", "猫"]
FIND_TITLE = "検索"
# The role Orca names before the words of a notification, in the case's C locale.
NOTIFICATION = "notification"


def _write_book(session):
    path = os.path.join(session.work, "words.txt")
    with open(path, "wb") as book:
        book.write(b"".join(page.encode("cp932") + b"\r\n" for page in PAGES))
    return path


def _find_box(session):
    return next((w for w in session.shown_windows() if w["name"] == FIND_TITLE), None)


def orca_speaks_what_the_commands_did(exe, _fixtures):
    """Space on the cover, Ctrl+Right, Ctrl+S, a word found and a word not
    found, the Menu key, and Ctrl+I: Orca says, in this order, the
    keyboard's page with its text, the page after the turn, that the book
    was saved, the page found, that the word is nowhere, the menu's first
    item, and the new page."""
    with Session(exe) as session, AccessibilityBus(session), ScreenReader(session) as orca:
        path = _write_book(session)
        session.start_program(path)
        cover = session.wait_pages(CLOSED)[0]
        orca.wait_said(["words"], "the cover")

        session.keys(cover, "space")
        left, _right = session.wait_pages(OPENED)
        said = orca.wait_said([NOTIFICATION, "左ページ 1/6", "apple"],
                              "the left page when the book opens")
        # The page is read as it takes the keyboard, before the notification.
        check(any("左ページ 1/6" in words and NOTIFICATION not in words for words in said),
              "the page was not read as it took the keyboard: %s" % said)

        session.keys(left, "ctrl+Right")
        orca.wait_said([NOTIFICATION, "左ページ 3/6", "dog"], "the keyboard's page after the turn")

        session.keys(left, "ctrl+s")
        orca.wait_said([NOTIFICATION, "保存しました"], "that the book was saved")

        session.keys(left, "ctrl+f")
        box = wait_for(lambda: _find_box(session), "the find box")
        session.type_text(box, "cat")
        session.keys(box, "Return")
        orca.wait_said([NOTIFICATION, "左ページ 5/6", "cat"], "the page found")

        session.keys(box, "ctrl+a", "z", "e", "b", "r", "a", "Return")
        orca.wait_said([NOTIFICATION, "見つかりません"], "that the word is nowhere")

        # Esc gives the keyboard back to the page, whose Menu key opens the
        # main menu; in the find box it would open the box's edit menu.
        session.keys(box, "Escape")
        wait_for(lambda: _find_box(session) is None, "the find box to close")
        session.keys(left, "Menu")
        orca.wait_said(["カード綴新規作成"], "the main menu's first item")
        session.keys(left, "Escape")

        # Orca takes Insert with every modifier as its own key; Ctrl+I
        # reaches the book and inserts a page, and the new page under the
        # keyboard is said.
        session.keys(left, "ctrl+i")
        inserted = orca.wait_said([NOTIFICATION, "左ページ 5/7"], "the page inserted with Ctrl+I")
        check(inserted[-1].partition("5/7")[2] in ("", "."),
              "the new, empty page said as %r" % inserted[-1])
        session.keys(left, "ctrl+s")
        orca.wait_said([NOTIFICATION, "保存しました"], "the second save")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {
    "orca_speaks_what_the_commands_did": orca_speaks_what_the_commands_did,
}
