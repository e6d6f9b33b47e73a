"""Page edits a learner can trust: the Delete question names its page and
stands clear of it, deleted pages come back with the undo key, and the
keyboard goes to the page just made."""

from accessibility import AccessibilityBus, nodes
from book import BookModel
from cases_book import copy_sample, open_book, wait_saved
from harness import Session, check, wait_for


def _with_apple(path):
    """The sample book with りんご on page 2 and two empty pages after it."""
    with open(path, "rb") as book:
        lines = book.read().split(b"\r\n")
    lines[1:4] = ["りんご".encode("cp932"), b"", b""]
    with open(path, "wb") as book:
        book.write(b"\r\n".join(lines))


def _overlap(a, b):
    return (a["x"] < b["x"] + b["width"] and b["x"] < a["x"] + a["width"]
            and a["y"] < b["y"] + b["height"] and b["y"] < a["y"] + a["height"])


def _question_lines(bus):
    """The texts a screen reader finds in the message box that is up."""
    alerts = [n for n in nodes(bus.ask("tree")) if n["role"] == "alert"]
    return [n["name"] for alert in alerts for n in nodes(alert) if n["name"]]


def _delete_and_check(session, bus, page, names):
    """Delete typed into page: the question names the left page, stands clear
    of both pages, and OK answers it."""
    session.keys(page, "Delete")
    box = session.wait_dialog()
    wait_for(lambda: any(names in line for line in _question_lines(bus)),
             "the Delete question naming %s" % names)
    shown = [line for line in _question_lines(bus) if "このﾍﾟｰｼﾞを削除します。" in line]
    check(shown and shown[0] == "このﾍﾟｰｼﾞを削除します。\n" + names,
          "the Delete question reads %r" % shown)
    for window in session.pages():
        check(not _overlap(box, window), "the Delete question at %s covers a page at %s"
              % ((box["x"], box["y"], box["width"], box["height"]),
                 (window["x"], window["y"], window["width"], window["height"])))
    session.answer("Return")


def delete_twice_then_undo_twice(exe, fixtures):
    """Two Deletes on the pages after りんご take りんご too; each question names
    its page and leaves the pages in sight; Ctrl+Z twice brings both back, so
    the book saved holds what it held, byte for byte. Insert typed in the
    right page then sends the letters into the new empty page, and a leaf
    turn past the end sends them into the left page it made."""
    with Session(exe) as session, AccessibilityBus(session) as bus:
        path = copy_sample(session, fixtures)
        _with_apple(path)
        unchanged = BookModel.from_files(path, path[:-4] + ".kdt")
        left, right = open_book(session, path)
        bus.listen(session.program.pid)
        session.keys(left, "ctrl+Right")                        # pages 3 and 4, both empty
        _delete_and_check(session, bus, left, "左ページ 3/20「」")
        _delete_and_check(session, bus, left, "左ページ 2/19「りんご」")
        session.keys(left, "ctrl+z", "ctrl+z")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, unchanged)

        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        # The second undo showed the page it brought back: pages 3 and 4.
        session.keys(right, "Insert")
        session.xdotool("type", "--delay", "30", "zz")
        session.settle()
        expected.insert(3)
        expected.set_text(3, "zz")

        session.keys(left, "ctrl+Down", "ctrl+Right")           # pages 20 and 21, then past the end
        session.answer("y")
        session.answer("y")
        session.xdotool("type", "--delay", "30", "yy")
        session.settle()
        expected.insert(22)
        expected.insert(23)
        expected.set_text(22, "yy")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"delete_twice_then_undo_twice": delete_twice_then_undo_twice}
