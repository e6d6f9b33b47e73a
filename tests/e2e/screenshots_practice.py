"""Pictures of practising for the README: screenshots_practice.py EXECUTABLE FIXTURES FOLDER."""

from harness import Session, wait_for
from screenshots import japanese_sample, run, take


def main(executable, fixtures, folder):
    with Session(executable) as session:
        session.start_program(japanese_sample(session, fixtures))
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
    run(main, __doc__)
