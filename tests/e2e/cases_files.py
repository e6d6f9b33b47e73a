"""Books as the file system holds them: names that are no UTF-8, a new book
beside yesterday's, a style file that cannot be written, and a style record
that no page can show."""

import os
import shutil
import struct

from book import DEFAULT_COLOR, DEFAULT_FONT, RECORD, BookModel
from cases_book import copy_sample, open_book, replace_text, wait_saved
from harness import Session, check, wait_for
from places import OPENED

# "単語" in code page 932, as unpacking a Windows archive leaves the name.
SHIFT_JIS_NAME = b"\x92\x50\x8c\xea"


def shift_jis_file_name(exe, fixtures):
    """A book named in Shift-JIS bytes opens without a message and saves in place,
    under the same bytes, beside nothing new."""
    with Session(exe) as session:
        # The bytes that are no UTF-8 ride in the str as Python's surrogate escapes.
        name = os.fsdecode(SHIFT_JIS_NAME)
        path = os.path.join(session.work, name + ".txt")
        for extension in (".txt", ".kdt"):
            shutil.copyfile(os.path.join(fixtures, "sample" + extension),
                            os.path.join(session.work, name + extension))
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = open_book(session, path)
        check(session.no_dialog(), "a message box on opening the book")
        check(session.pages(), "the book did not open")
        replace_text(session, left, "tango")
        expected.set_text(1, "tango")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        check(session.no_dialog(), "a message box after saving")
        names = sorted(os.listdir(os.fsencode(session.work)))
        check(names == [SHIFT_JIS_NAME + b".kdt", SHIFT_JIS_NAME + b".txt"], "the folder holds %r" % names)
        session.keys(left, "Escape")
        session.wait_program_end()


def second_new_book_keeps_the_first(exe, fixtures):
    """Yesterday's new book stays whole: today's, started the same way, is saved
    as 新規カード (2).txt."""
    with Session(exe) as session:
        data = session.program_file("Data")
        yesterday = os.path.join(data, "新規カード.txt")
        with open(yesterday, "wb") as text:
            text.write("昨日の単語\r\n".encode("cp932"))
        with open(os.path.join(data, "新規カード.kdt"), "wb") as style:
            style.write(bytes(RECORD) + DEFAULT_COLOR + bytes(RECORD - 4) + DEFAULT_FONT)
        before = {name: open(os.path.join(data, name), "rb").read() for name in os.listdir(data)}
        left, _ = open_book(session)
        replace_text(session, left, "today")
        session.keys(left, "ctrl+s")
        today = os.path.join(data, "新規カード (2).txt")
        wait_for(lambda: os.path.exists(today) and open(today, "rb").read() == b"today\r\n\r\n",
                 "today's book in 新規カード (2).txt")
        check(session.no_dialog(), "a message box after saving")
        for name, content in before.items():
            check(open(os.path.join(data, name), "rb").read() == content, "%s was changed" % name)
        # The book now saves over its own new file, and End asks nothing.
        session.keys(left, "End")
        session.type_text(left, " again")
        session.keys(left, "ctrl+s")
        wait_for(lambda: open(today, "rb").read() == b"today again\r\n\r\n", "the second save")
        check(sorted(os.listdir(data)) == sorted(list(before) + ["新規カード (2).txt", "新規カード (2).kdt"]),
              "the Data folder holds %r" % os.listdir(data))
        session.keys(left, "Escape")
        session.wait_program_end()


def unwritable_style_file_keeps_end_asking(exe, fixtures):
    """A style file that cannot be written: its message shows, neither file
    changes, and End still asks about the changes."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        style = path[:-4] + ".kdt"
        old = {name: open(name, "rb").read() for name in (path, style)}
        os.chmod(style, 0o444)
        left, _ = open_book(session, path)
        replace_text(session, left, "unsaved")
        session.keys(left, "ctrl+s")
        session.answer("Return")                    # BinarySave Error-75
        for name, content in old.items():
            check(open(name, "rb").read() == content, "%s was written" % name)
        session.keys(left, "Escape")
        session.answer("Escape")                    # End asks; Cancel goes on
        check(session.running(), "End did not ask about the unsaved changes")
        session.wait_pages(OPENED)
        session.keys(left, "Escape")
        session.answer("n")
        session.wait_program_end()


def unusable_record_resets_its_own_page(exe, fixtures):
    """A style record of 3000 points gives its page the default look; every
    other page keeps its own, on screen and through the save."""
    with Session(exe) as session:
        path = copy_sample(session, fixtures)
        style = path[:-4] + ".kdt"
        with open(style, "r+b") as records:
            records.seek(RECORD * 2 * 3 + 15)           # page 3's font size
            records.write(struct.pack("<h", 3000))
        expected = BookModel.from_files(path, style)
        expected.pages[2][1:3] = [DEFAULT_COLOR, DEFAULT_FONT]
        left, _ = open_book(session, path)
        check(session.no_dialog(), "a message box on opening the book")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (shift_jis_file_name, second_new_book_keeps_the_first,
                                 unwritable_style_file_keeps_end_asking,
                                 unusable_record_resets_its_own_page)}
