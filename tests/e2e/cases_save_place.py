"""Every save goes back where the book came from: names with another
extension, none or two dots beside a ".txt" namesake, a Windows archive's
capitals, a change made on disk meanwhile, an Insert before lines whose
Shift-JIS characters have a second code, and a Linux word list that gains
a character beyond ASCII."""

import os
import shutil

from cases_book import open_book, replace_text
from cases_encoding import read, wait_bytes, write_book
from harness import Session, check, wait_for

NAMESAKE = "another book\r\n".encode("cp932")


def wrong_file_names_save_in_place(exe, _fixtures):
    """deutsch.vocab, Wörter and toeic.part1.txt are saved into themselves; the
    ".txt" namesake beside each stays as it was."""
    for name, namesake, style in (("deutsch.vocab", "deutsch.txt", "deutsch.kdt"),
                                  ("Wörter", "Wörter.txt", "Wörter.kdt"),
                                  ("toeic.part1.txt", "toeic.txt", "toeic.part1.kdt")):
        with Session(exe) as session:
            path = write_book(session, name, b"Hund\r\nKatze\r\n")
            other = write_book(session, namesake, NAMESAKE)
            left, _ = open_book(session, path)
            replace_text(session, left, "Maus")
            session.keys(left, "ctrl+s")
            wait_for(lambda: os.path.exists(session.work_file(style)), "the style file " + style)
            wait_bytes(path, b"Maus\r\nKatze\r\n", "the save of " + name)
            check(read(other) == NAMESAKE, "%s was written over" % namesake)
            check(sorted(os.listdir(session.work)) == sorted([name, namesake, style]),
                  "the folder holds %r" % os.listdir(session.work))
            session.keys(left, "Escape")
            session.wait_program_end()


def windows_archive_in_capitals(exe, fixtures):
    """TANGO.TXT beside TANGO.KDT opens with its styles and saves into both,
    beside nothing new."""
    with Session(exe) as session:
        path = session.work_file("TANGO.TXT")
        shutil.copyfile(os.path.join(fixtures, "sample.txt"), path)
        shutil.copyfile(os.path.join(fixtures, "sample.kdt"), session.work_file("TANGO.KDT"))
        styles = read(session.work_file("TANGO.KDT"))
        left, _ = open_book(session, path)
        check(session.no_dialog(), "a message box on opening TANGO.TXT")
        replace_text(session, left, "tango")
        session.keys(left, "ctrl+s")
        wait_for(lambda: read(path).startswith(b"tango\r\n"), "the save of TANGO.TXT")
        check(sorted(os.listdir(session.work)) == ["TANGO.KDT", "TANGO.TXT"],
              "the folder holds %r" % os.listdir(session.work))
        # The sample's own looks were read, so the records written are the same.
        check(read(session.work_file("TANGO.KDT")) == styles, "TANGO.KDT lost its styles")
        session.keys(left, "Escape")
        session.wait_program_end()


def change_on_disk_asks_before_saving(exe, _fixtures):
    """Another program writes the book after it opened: Ctrl+S asks, the file
    stays theirs until the answer, and Enter (No) keeps it."""
    with Session(exe) as session:
        path = write_book(session, "words.txt", b"cat\r\ndog\r\n")
        left, _ = open_book(session, path)
        theirs = b"cat\r\ndog\r\nadded by an editor\r\n"
        with open(path, "wb") as book:
            book.write(theirs)
        replace_text(session, left, "mine")
        session.keys(left, "ctrl+s")
        session.wait_dialog()
        check(read(path) == theirs, "the file was written before the answer")
        session.answer("Return")
        check(read(path) == theirs, "No wrote over the other program's change")
        check(not os.path.exists(session.work_file("words.kdt")), "No wrote the style file")
        session.keys(left, "Escape")
        session.answer("n")
        session.wait_program_end()
        check(read(path) == theirs, "End wrote over the other program's change")


def insert_before_second_code_characters(exe, _fixtures):
    """An Insert on page 1 of a Shift-JIS book leaves the NEC and IBM codes of
    the lines after it as they were."""
    with Session(exe) as session:
        codes = b"\x87\x90\x87\x54\xed\x40"
        path = write_book(session, "codes.txt", b"first\r\n" + codes + b"\r\n")
        left, _ = open_book(session, path)
        session.keys(left, "Insert")
        session.keys(left, "ctrl+s")
        wait_bytes(path, b"\r\nfirst\r\n" + codes + b"\r\n", "the save after Insert")
        session.keys(left, "Escape")
        session.wait_program_end()


def linux_word_list_gains_an_accent(exe, _fixtures):
    """An "é" typed into an ASCII book with LF line ends is saved as UTF-8 without
    a mark, LF kept, and nothing asked."""
    with Session(exe) as session:
        path = write_book(session, "words.txt", b"cat\ndog\nto give up\n")
        left, right = open_book(session, path)
        session.keys(right, "End")
        session.type_text(right, "é")
        session.keys(right, "ctrl+s")
        wait_bytes(path, "cat\ndogé\nto give up\n".encode("utf-8"), "the save as UTF-8")
        check(session.no_dialog(), "a question about Shift-JIS")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {f.__name__: f for f in (wrong_file_names_save_in_place, windows_archive_in_capitals,
                                 change_on_disk_asks_before_saving, insert_before_second_code_characters,
                                 linux_word_list_gains_an_accent)}
