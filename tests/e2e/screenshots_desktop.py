"""The book at 192 dpi under a window manager, for the README:
screenshots_desktop.py EXECUTABLE FIXTURES FOLDER."""

from cases_desktop import HIGH_DPI_OPENED, start_high_dpi
from harness import Session
from screenshots import run, take


def main(executable, fixtures, folder):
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
    run(main, __doc__)
