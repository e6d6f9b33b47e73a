"""Books in UTF-8, with LF line ends, with text Shift-JIS cannot hold, and with
bytes that are no Shift-JIS: each saved as it was read."""

import os

from cases_book import copy_sample, open_book, replace_text
from harness import Session, check, wait_for

UTF8_MARK = b"\xef\xbb\xbf"


def write_book(session, name, data):
    path = session.work_file(name)
    with open(path, "wb") as book:
        book.write(data)
    return path


def read(path):
    with open(path, "rb") as saved:
        return saved.read()


def wait_bytes(path, expected, what):
    try:
        wait_for(lambda: read(path) == expected, what)
    except AssertionError:
        raise AssertionError("%s: the file holds\n%r\nexpected\n%r" % (what, read(path), expected))


def save_unchanged(session, window, path):
    """Ctrl+S on a book whose text file already holds what the save writes:
    the style file, written after the text, shows that the save has run."""
    style = path[:-len(".txt")] + ".kdt"
    check(not os.path.exists(style), "a style file before the save")
    session.keys(window, "ctrl+s")
    wait_for(lambda: os.path.exists(style), "the save to write the style file")


def end(session, window):
    session.keys(window, "Escape")
    session.wait_program_end()


def utf8_book_with_mark_saved_as_read(exe, _fixtures):
    """An unchanged save gives the same bytes; typing on page 2 keeps UTF-8 and the mark."""
    with Session(exe) as session:
        lines = ["日本語", "café", "사랑 😀", "three"]
        original = UTF8_MARK + "".join(line + "\r\n" for line in lines).encode("utf-8")
        path = write_book(session, "marked.txt", original)
        left, right = open_book(session, path)
        save_unchanged(session, left, path)
        wait_bytes(path, original, "the unchanged save")
        replace_text(session, right, "neko")
        session.keys(right, "ctrl+s")
        lines[1] = "neko"
        wait_bytes(path, UTF8_MARK + "".join(line + "\r\n" for line in lines).encode("utf-8"),
                   "the save after typing on page 2")
        check(session.no_dialog(), "a message box after saving UTF-8")
        end(session, left)


def utf8_lf_book_opens_a_page_a_line(exe, _fixtures):
    """A UTF-8 file with LF line ends and no mark, as a Linux editor writes it,
    opens one page a line and is saved with LF."""
    with Session(exe) as session:
        path = write_book(session, "linux.txt", "日本\ncafé\nfin\n".encode("utf-8"))
        left, right = open_book(session, path)
        replace_text(session, right, "two")
        session.keys(right, "ctrl+s")
        wait_bytes(path, "日本\ntwo\nfin\n".encode("utf-8"), "the save of the LF book")
        end(session, left)


def unholdable_character_asks_and_default_saves_utf8(exe, fixtures):
    """"é" in a Shift-JIS book asks before writing; the default answer saves the
    book as UTF-8 with a mark, every page's text kept."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        pages = read(path).decode("cp932").split("\r\n")[:-1]
        left, right = open_book(session, path)
        replace_text(session, left, "café")
        pages[0] = "café"
        session.keys(left, "ctrl+s")
        box = session.wait_dialog()
        check(box["name"] == "カード綴", "question titled %r" % box["name"])
        session.answer("Return")
        wait_bytes(path, UTF8_MARK + "".join(page + "\r\n" for page in pages).encode("utf-8"),
                   "the book saved as UTF-8")
        end(session, left)


def bytes_no_character_holds_come_back(exe, _fixtures):
    """Bytes that are no Shift-JIS character (an unassigned code, a lead byte
    before CR LF, a lead byte at the end) come back byte for byte, also when
    another page is typed into."""
    with Session(exe) as session:
        original = b"\x85\x40\x8c\xea\r\nok\r\nx\x82\r\n\xed\x40\r\nend\x81"
        path = write_book(session, "broken.txt", original)
        left, right = open_book(session, path)
        save_unchanged(session, left, path)
        wait_bytes(path, original + b"\r\n", "the unchanged save")
        replace_text(session, right, "OK!")
        session.keys(right, "ctrl+s")
        wait_bytes(path, original.replace(b"\r\nok\r\n", b"\r\nOK!\r\n") + b"\r\n",
                   "the save after typing on page 2")
        end(session, left)


CASES = {f.__name__: f for f in (utf8_book_with_mark_saved_as_read, utf8_lf_book_opens_a_page_a_line,
                                 unholdable_character_asks_and_default_saves_utf8,
                                 bytes_no_character_holds_come_back)}
