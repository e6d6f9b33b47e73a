"""Pictures of the program for the README: screenshots.py EXECUTABLE FIXTURES FOLDER."""

import os
import subprocess
import sys

import cases_book
from harness import Session, wait_for
from places import handle_point

BACKGROUND = "#5b6b7a"
MARGIN = 24


def take(session, name, folder):
    """The part of the screen that the program's windows cover, on a calm background."""
    windows = session.shown_windows()
    left = max(min(w["x"] for w in windows) - MARGIN, 0)
    top = max(min(w["y"] for w in windows) - MARGIN, 0)
    right = max(w["x"] + w["width"] for w in windows) + MARGIN
    bottom = max(w["y"] + w["height"] for w in windows) + MARGIN
    shot = os.path.join(session.root, "screen.png")
    session.x("import", "-window", "root", shot)
    target = os.path.join(folder, name)
    # The bare display is black; only the region joined to a corner is repainted.
    subprocess.run(["convert", shot, "-fill", BACKGROUND, "-draw", "color 0,0 floodfill",
                    "-crop", "%dx%d+%d+%d" % (right - left, bottom - top, left, top),
                    "+repage", "-strip", target], check=True)
    print(target)


def japanese_sample(session, fixtures):
    """The sample book under a Japanese name, so that the cover shows its font
    with Japanese text; returns its path."""
    sample = cases_book.copy_sample(session, fixtures)
    path = os.path.join(session.work, "単語帳.txt")
    os.rename(sample, path)
    os.rename(sample[:-4] + ".kdt", path[:-4] + ".kdt")
    return path


def run(main, usage):
    """main(EXECUTABLE, FIXTURES, FOLDER) from the command line, its folder made."""
    if len(sys.argv) != 4:
        sys.exit(usage)
    os.makedirs(sys.argv[3], exist_ok=True)
    main(*sys.argv[1:])


def main(executable, fixtures, folder):
    with Session(executable) as session:
        session.start_program(japanese_sample(session, fixtures))
        session.wait_pages([(333, 333)])
        session.settle()
        take(session, "closed-book.png", folder)
        cover, = session.pages()
        session.press(cover["x"] + 20, cover["y"] + 20)
        left, right = session.wait_pages([(173, 333), (333, 333)])
        session.xdotool("mousemove", "--sync", "0", "0")
        session.settle()
        take(session, "opened-book.png", folder)
        session.press(*handle_point(left, left=True), button=3)
        session.wait_menu()
        session.settle()
        take(session, "main-menu.png", folder)
        # The background colour of this page: Qt's colour dialog, in Japanese.
        session.xdotool("key", "--delay", "30", *["Down"] * 9, "Right", "Down", "Down", "Return")
        dialog = session.wait_dialog()
        session.settle()
        take(session, "colour-dialog.png", folder)
        session.xdotool("windowfocus", "--sync", dialog["id"])
        session.xdotool("key", "Escape")
        session.settle()
        # The find box under the pages, after a search in katakana for a page
        # written in hiragana.
        session.keys(left, "ctrl+f")
        box = wait_for(lambda: next((w for w in session.shown_windows() if w["name"] == "検索"),
                                    None), "the find box")
        session.type_text(box, "アリガトウ")
        session.keys(box, "Return")
        session.settle()
        take(session, "find-box.png", folder)
        session.keys(left, "Escape")
        if not session.no_dialog():
            session.answer("n")
        session.wait_program_end()


if __name__ == "__main__":
    run(main, __doc__)
