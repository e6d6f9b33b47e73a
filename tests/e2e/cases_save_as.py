"""Save As from a book whose folder is named in bytes that are no UTF-8."""

import os
import shutil

from book import BookModel
from cases_book import open_book, replace_text, wait_saved
from harness import Session, check, wait_for
from places import handle_point

# "カ" in code page 932, as unpacking a Windows archive leaves a folder's name.
SHIFT_JIS_FOLDER = b"\x83\x4a"


def save_as_keeps_a_shift_jis_folder(exe, fixtures):
    """Save As offers the book's own name in its own folder, though Qt cannot
    enter that folder by name; taken as offered, after the overwrite question,
    the book is saved there under its bytes and nothing appears elsewhere."""
    with Session(exe) as session:
        folder = os.path.join(os.fsencode(session.work), SHIFT_JIS_FOLDER)
        os.mkdir(folder)
        for extension in (b".txt", b".kdt"):
            shutil.copyfile(os.path.join(fixtures, "sample" + extension.decode()),
                            os.path.join(folder, b"sample" + extension))
        path = os.fsdecode(os.path.join(folder, b"sample.txt"))
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        left, _ = open_book(session, path)
        replace_text(session, left, "tango")
        expected.set_text(1, "tango")
        session.press(*handle_point(left, left=True), button=3)
        session.wait_menu()
        session.xdotool("key", "--delay", "30", *["Down"] * 4, "Return")
        dialog = session.wait_dialog()
        check(dialog["name"] == "名前を付けて保存", "dialog titled %r" % dialog["name"])
        session.xdotool("windowfocus", "--sync", dialog["id"])
        session.xdotool("key", "Return")
        # The overwrite question, over the dialog that stays up behind it.
        box = wait_for(lambda: next((w for w in session.shown_windows()
                                     if w["type"] == "DIALOG" and w["name"] == "カード綴"), None),
                       "the overwrite question")
        session.xdotool("windowfocus", "--sync", box["id"])
        session.xdotool("key", "y")
        wait_saved(session, path, expected)
        check(sorted(os.listdir(os.fsencode(session.work))) == [SHIFT_JIS_FOLDER],
              "the work folder holds %r" % os.listdir(os.fsencode(session.work)))
        check(sorted(os.listdir(folder)) == [b"sample.kdt", b"sample.txt"],
              "the book's folder holds %r" % os.listdir(folder))
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"save_as_keeps_a_shift_jis_folder": save_as_keeps_a_shift_jis_folder}
