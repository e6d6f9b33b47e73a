"""Pictures of practising for the README: screenshots_practice.py EXECUTABLE FIXTURES FOLDER."""

import os
import sys

import cases_book
from harness import Session, wait_for
from screenshots import take


def main(executable, fixtures, folder):
    os.makedirs(folder, exist_ok=True)
    with Session(executable) as session:
        sample = cases_book.copy_sample(session, fixtures)
        path = os.path.join(session.work, "単語帳.txt")
        os.rename(sample, path)
        os.rename(sample[:-4] + ".kdt", path[:-4] + ".kdt")
        session.start_program(path)
        cover, = session.wait_pages([(333, 333)])
        session.press(cover["x"] + 20, cover["y"] + 20)
        left, _ = session.wait_pages([(173, 333), (333, 333)])
        session.xdotool("mousemove", "--sync", "0", "0")
        session.keys(left, "F5")
        session.settle()
        take(session, "practice-sheet.png", folder)
        session.keys(left, "F5", "F6")
        bar = wait_for(lambda: next((w for w in session.shown_windows() if w["name"] == "練習"), None),
                       "the practice bar")
        session.keys(bar, "space", "2", "space", "1", "space", "2")
        session.settle()
        take(session, "practice-round.png", folder)
        session.keys(bar, "Escape")
        session.keys(left, "Escape")
        session.wait_program_end()


if __name__ == "__main__":
    main(*sys.argv[1:4])
