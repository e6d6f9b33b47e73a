"""The book as a screen reader meets it: through AT-SPI on a bus of the case's own."""

import os

from accessibility import AccessibilityBus, find
from cases_dialogs import _area, _check_dialog
from harness import Session, check, wait_for
from places import CLOSED, OPENED


def _write_book(session, pages):
    """A book of the given page texts in the work folder, as the program writes books."""
    path = os.path.join(session.work, "three.txt")
    with open(path, "wb") as book:
        book.write(b"".join(page.encode("cp932") + b"\r\n" for page in pages))
    return path


def _page_boxes(bus):
    """The names of the page text boxes a screen reader finds, left first."""
    tree = bus.ask("tree")
    names = [n["name"] for n in find(tree, role="text")
             if "showing" in n["states"] and n["name"].startswith(("左ページ", "右ページ"))]
    return sorted(names, key=lambda name: not name.startswith("左"))


def screen_reader_names_pages_and_reaches_the_menu(exe, _fixtures):
    """The cover, pressed by the screen reader, opens a three-page book, which
    names its page boxes with side and number, before and after a turn, with
    name-changed events; Shift+F10 in a page opens that page's main menu, whose
    名前を付けて保存 opens the save dialog over that page, as the Menu key opens
    the menu; the Delete question says which page goes."""
    with Session(exe) as session, AccessibilityBus(session) as bus:
        path = _write_book(session, ["one", "two", "three"])
        session.start_program(path)
        session.wait_pages(CLOSED)
        bus.listen(session.program.pid)
        cover = wait_for(lambda: find(bus.ask("tree"), role="push button", name="three"),
                         "the cover named with the book's name")
        check("Press" in cover[0]["actions"], "the cover's actions: %s" % cover[0]["actions"])
        check(bus.ask("press three"), "the cover could not be pressed")
        left, right = session.wait_pages(OPENED)
        wait_for(lambda: _page_boxes(bus) == ["左ページ 1/3", "右ページ 2/3"],
                 "the page boxes named 1/3 and 2/3")
        bus.ask("events")

        session.keys(left, "ctrl+shift+Right")
        wait_for(lambda: _page_boxes(bus) == ["左ページ 2/3", "右ページ 3/3"],
                 "the page boxes named 2/3 and 3/3")
        renamed = wait_for(lambda: {e["name"] for e in bus.ask("events")
                                    if e["type"] == "object:property-change:accessible-name"},
                           "name-changed events")
        check({"左ページ 2/3", "右ページ 3/3"} <= renamed, "name changes seen: %s" % renamed)

        session.keys(right, "shift+F10")
        items = wait_for(lambda: bus.ask("menu"), "a menu seen by the screen reader")
        check("名前を付けて保存" in items, "menu items: %s" % items)
        check(bus.ask("press 名前を付けて保存"), "no press action on 名前を付けて保存")
        dialog = _check_dialog(session, "名前を付けて保存", _area(right))
        session.xdotool("windowfocus", "--sync", dialog["id"])
        session.xdotool("key", "Escape")
        wait_for(session.no_dialog, "the save dialog to close")

        session.keys(right, "Delete")
        session.wait_dialog()
        question = wait_for(lambda: find(bus.ask("tree"), role="alert"), "the Delete question")
        check(question[0]["description"] == "左ページ 2/3「two」",
              "the Delete question described as %r" % question[0]["description"])
        session.answer("Escape")

        # The Menu key opens the main menu too, and the text box's edit menu
        # that the key also asks for stays shut.
        session.keys(left, "Menu")
        items = wait_for(lambda: bus.ask("menu"), "the menu of the Menu key")
        check("名前を付けて保存" in items and "元に戻す" not in " ".join(items),
              "Menu key's menu items: %s" % items)
        session.xdotool("key", "Escape")
        session.settle()
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {
    "screen_reader_names_pages_and_reaches_the_menu": screen_reader_names_pages_and_reaches_the_menu,
}
