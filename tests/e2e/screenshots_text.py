"""Pictures of a long phrase typed into the pages and of a long book name on the
cover, at 96 dpi and under openbox at 192 dpi:
screenshots_text.py EXECUTABLE FIXTURES FOLDER."""

import os

import cases_book
from cases_desktop import HIGH_DPI_CLOSED, HIGH_DPI_OPENED
from harness import Session
from places import CLOSED, OPENED
from screenshots import run, take

LONG_NAME = "とても長い名前の英単語帳ファイル"


def pictures(session, fixtures, folder, suffix, closed, opened):
    sample = cases_book.copy_sample(session, fixtures)
    path = os.path.join(session.work, LONG_NAME + ".txt")
    os.rename(sample, path)
    os.rename(sample[:-4] + ".kdt", path[:-4] + ".kdt")
    session.start_program(path)
    cover, = session.wait_pages(closed)
    session.xdotool("mousemove", "--sync", "0", "0")
    session.settle()
    take(session, "long-name-cover%s.png" % suffix, folder)
    session.press(cover["x"] + cover["width"] // 2, cover["y"] + cover["height"] // 2)
    left, right = session.wait_pages(opened)
    session.keys(left, "ctrl+a")
    session.type_text(left, "the quick brown fox jumps over the lazy dog")
    session.keys(left, "Tab", "ctrl+a")
    session.type_text(right, "どうもありがとうございます")
    session.xdotool("mousemove", "--sync", "0", "0")
    session.settle()
    take(session, "long-phrase%s.png" % suffix, folder)
    session.keys(right, "Escape")
    session.answer("n")
    session.wait_program_end()


def main(executable, fixtures, folder):
    with Session(executable) as session:
        pictures(session, fixtures, folder, "", CLOSED, OPENED)
    with Session(executable, wm="openbox", dpi=192) as session:
        pictures(session, fixtures, folder, "-192dpi", HIGH_DPI_CLOSED, HIGH_DPI_OPENED)


if __name__ == "__main__":
    run(main, __doc__)
