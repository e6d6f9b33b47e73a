"""The book at 192 dpi under a window manager, for the README:
screenshots_desktop.py EXECUTABLE FIXTURES FOLDER."""

import os
import sys

from cases_desktop import HIGH_DPI_OPENED, start_high_dpi
from harness import Session
from screenshots import take


def main(executable, fixtures, folder):
    os.makedirs(folder, exist_ok=True)
    with Session(executable, wm="openbox", dpi=192) as session:
        cover = start_high_dpi(session, fixtures)
        session.settle()
        take(session, "closed-book-192dpi.png", folder)
        session.press(cover["x"] + 40, cover["y"] + 40)
        left, _ = session.wait_pages(HIGH_DPI_OPENED)
        session.xdotool("mousemove", "--sync", "0", "0")
        session.settle()
        take(session, "opened-book-192dpi.png", folder)
        session.keys(left, "Escape")
        session.wait_program_end()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    main(*sys.argv[1:])
