"""Word lists opened as books of leaves (from the command line, by a drop) and
a book saved as a list: the list file itself is never written."""

import os

from accessibility import AccessibilityBus, find, nodes
from book import new_style_file
from cases_book import open_book
from cases_drop import drop_on
from cases_encoding import read, write_book
from harness import Session, check, wait_for
from places import CLOSED, OPENED, cover_point

LONG_MEANING = "一生に一度だけの機会だと心得て、主人も客も互いに誠意を尽くして向き合うべきだという茶道の教え"


def _shown_pages(bus):
    """The texts of the two page boxes a screen reader finds, left first. (A
    box's name, with its number, may reach the reader later than its text.)"""
    boxes = [(n["name"], n.get("text")) for n in find(bus.ask("tree"), role="text")
             if "showing" in n["states"] and n["name"].startswith(("左ページ", "右ページ"))]
    return tuple(text for _, text in sorted(boxes, key=lambda box: not box[0].startswith("左")))


def _wait_shown(bus, left, right):
    try:
        wait_for(lambda: _shown_pages(bus) == (left, right), "the pages %r and %r" % (left, right))
    except AssertionError:
        raise AssertionError("the pages show %s, expected %s" % (_shown_pages(bus), (left, right)))


def _message_lines(bus):
    alerts = [n for n in nodes(bus.ask("tree")) if n["role"] == "alert"]
    return [n["name"] for alert in alerts for n in nodes(alert) if n["name"]]


def _read_if_there(path):
    try:
        return read(path)
    except FileNotFoundError:
        return None


def _wait_written(path, expected, what):
    try:
        wait_for(lambda: _read_if_there(path) == expected, what)
    except AssertionError:
        raise AssertionError("%s: the file holds\n%r\nexpected\n%r"
                             % (what, _read_if_there(path), expected))


def _end(session, window):
    session.keys(window, "Escape")
    session.wait_program_end()


def word_list_opens_from_the_command_line(exe, _fixtures):
    """A Shift-JIS TSV named on the command line opens as leaves, word on the
    left page and meaning on the right; its row of one column is kept as a
    leaf with an empty meaning and named in the message; Ctrl+S writes
    words.txt and words.kdt beside the list, which stays as it was."""
    with Session(exe) as session, AccessibilityBus(session) as bus:
        rows = ["猫\tねこ", "犬", "一期一会\t" + LONG_MEANING, "本\tほん\t書物"]
        original = "".join(row + "\r\n" for row in rows).encode("cp932")
        path = write_book(session, "words.tsv", original)
        session.start_program(path)
        bus.listen(session.program.pid)
        session.wait_dialog()
        message = "4 行を読み込みました（2 行目は列が 1 つです）"
        wait_for(lambda: message in _message_lines(bus),
                 "the message naming the row of one column")
        session.answer("Return")
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, _ = session.wait_pages(OPENED)
        _wait_shown(bus, "猫", "ねこ")
        session.keys(left, "ctrl+Right", "ctrl+Right")
        _wait_shown(bus, "一期一会", LONG_MEANING)

        session.keys(left, "ctrl+s")
        pages = ["猫", "ねこ", "犬", "", "一期一会", LONG_MEANING, "本", "ほん / 書物"]
        _wait_written(session.work_file("words.txt"),
                   "".join(page + "\r\n" for page in pages).encode("cp932"), "the book saved")
        _wait_written(session.work_file("words.kdt"), new_style_file(len(pages)),
                   "the style file of the book saved")
        check(read(path) == original, "the list was written")
        check(sorted(os.listdir(session.work)) == ["words.kdt", "words.tsv", "words.txt"],
              "the work folder holds %s" % sorted(os.listdir(session.work)))
        _end(session, left)


def word_list_dropped_on_a_page(exe, _fixtures):
    """A UTF-16 CSV as a spreadsheet saves it, dropped on a page of a new book,
    opens as leaves without a message: quoted commas, doubled quotes and a
    line break inside quotes are read as one field each. Ctrl+S writes the
    book beside the list in UTF-8 with LF."""
    with Session(exe) as session, AccessibilityBus(session) as bus:
        text = ('"apple, red",りんご\r\n"say ""hi""",挨拶\r\n'
                '사랑,"love, affection"\r\n"two\r\nlines",二行\r\n')
        original = b"\xff\xfe" + text.encode("utf-16-le")
        path = write_book(session, "words.csv", original)
        left, _ = open_book(session)
        bus.listen(session.program.pid)
        drop_on(session, left, path)
        _wait_shown(bus, "apple, red", "りんご")
        check(session.no_dialog(), "a message box after the drop")
        session.keys(left, "ctrl+Right")
        _wait_shown(bus, 'say "hi"', "挨拶")

        session.keys(left, "ctrl+s")
        pages = ["apple, red", "りんご", 'say "hi"', "挨拶", "사랑", "love, affection",
                 "two lines", "二行"]
        _wait_written(session.work_file("words.txt"),
                   "".join(page + "\n" for page in pages).encode("utf-8"), "the book saved")
        check(read(path) == original, "the list was written")
        _end(session, left)


def book_exported_as_tsv(exe, _fixtures):
    """A UTF-8 list from a Linux editor (accented Latin, Korean, an emoji, a
    third column) opens as leaves; Ctrl+Shift+E saves it through the save
    dialog as a TSV with the header lines a flash-card program reads, one row
    a leaf; the book itself writes nothing and End asks nothing."""
    with Session(exe) as session:
        original = "café\tコーヒー\n사랑\t愛\n😀\tsmile\tlaugh\n".encode("utf-8")
        path = write_book(session, "linux.tsv", original)
        left, _ = open_book(session, path)
        check(session.no_dialog(), "a message box on opening the list")
        session.keys(left, "ctrl+shift+e")
        dialog = session.wait_dialog()
        check(dialog["name"] == "名前を付けて保存", "dialog titled %r" % dialog["name"])
        exported = session.work_file("export.tsv")
        session.xdotool("windowfocus", "--sync", dialog["id"])
        session.xdotool("key", "ctrl+a")
        session.xdotool("type", "--delay", "20", exported)
        session.xdotool("key", "Return")
        _wait_written(exported, ("#separator:tab\n#html:false\n"
                              "café\tコーヒー\n사랑\t愛\n😀\tsmile / laugh\n").encode("utf-8"),
                   "the exported list")
        wait_for(session.no_dialog, "the save dialog to close")
        check(read(path) == original, "the list was written")
        check(sorted(os.listdir(session.work)) == ["export.tsv", "linux.tsv"],
              "the work folder holds %s" % sorted(os.listdir(session.work)))
        _end(session, left)


CASES = {f.__name__: f for f in (word_list_opens_from_the_command_line, word_list_dropped_on_a_page,
                                 book_exported_as_tsv)}
