"""Logout through a session manager (xsm): with the user at hand the End
question, Cancel cancelling the logout; without, a recovery copy. The next
login's restart opens the same book, whose copy is offered back."""

import os

from book import BookModel
from cases_book import copy_sample, replace_text, wait_saved
from cases_endings import copied_first_page, copies
from harness import check, stays, Session, wait_for
from places import CLOSED, OPENED, cover_point
import xsm


def _login(session, path, log):
    """xsm starts the program on the book, as a login's session would."""
    executable = os.path.join(session.program_folder, os.path.basename(session.executable))
    with open(os.path.join(session.root, ".xsmstartup"), "w") as startup:
        startup.write("%s %s\n" % (executable, path))
    manager = xsm.start(session, log)
    xsm.client(session, executable)
    return manager, executable


def _open_cover(session):
    cover, = session.wait_pages(CLOSED)
    # The pointer may still stand where an earlier press left it, and
    # xdotool would wait for a move that never comes.
    session.xdotool("mousemove", "--sync", "1", "1")
    session.press(*cover_point(cover))
    return session.wait_pages(OPENED)


def _restart_saves(session, manager, executable, path, expected, recovered):
    """The next login: xsm restarts the program on the same book (with the
    copy's question first, when there is one); a save shows it is that book."""
    manager.wait(timeout=10)
    saved = xsm.saved_restart_command(session)
    check("sample.txt" in saved, "the restart command names no book:\n" + saved)
    with open(os.path.join(session.root, "xsm-second.log"), "w") as log:
        manager = xsm.start(session, log)
        xsm.load_saved_session(session)
        xsm.client(session, executable)
        if recovered:
            session.answer("Return")
        else:
            stays(session.no_dialog, "without a question", 1.0)
        left, _ = _open_cover(session)
        session.keys(left, "ctrl+End")
        session.type_text(left, " again")
        expected.set_text(1, expected.text(1) + " again")
        session.keys(left, "ctrl+s")
        wait_saved(session, path, expected)
        session.keys(left, "Escape")
        session.program.wait(10)


def logout_asks_the_end_question(exe, fixtures):
    """Shutdown with checkpoint, interaction allowed: the End question; Cancel
    cancels the logout and the program runs on; Yes saves and the logout
    goes on. The restart opens the same book."""
    with Session(exe) as session, open(os.path.join(session.root, "xsm.log"), "w") as log:
        path = copy_sample(session, fixtures)
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        manager, executable = _login(session, path, log)
        left, _ = _open_cover(session)
        replace_text(session, left, "logout")
        expected.set_text(1, "logout")
        xsm.shutdown_with_checkpoint(session)
        session.answer("Escape")
        xsm.dismiss_save_failure(session)
        stays(lambda: session.running() and len(session.pages()) == 2, "running after Cancel", 1.0)
        xsm.shutdown_with_checkpoint(session)
        session.answer("y")
        session.program.wait(10)
        wait_saved(session, path, expected)
        _restart_saves(session, manager, executable, path, expected, recovered=False)


def logout_without_interaction_keeps_a_copy(exe, fixtures):
    """Shutdown with checkpoint, no interaction: the copy is written and the book
    left as it was; the restart opens the same book and offers the copy."""
    with Session(exe) as session, open(os.path.join(session.root, "xsm.log"), "w") as log:
        path = copy_sample(session, fixtures)
        with open(path, "rb") as text:
            before = text.read()
        expected = BookModel.from_files(path, path[:-4] + ".kdt")
        manager, executable = _login(session, path, log)
        left, _ = _open_cover(session)
        replace_text(session, left, "quiet logout")
        expected.set_text(1, "quiet logout")
        xsm.shutdown_with_checkpoint(session, interact=False)
        session.program.wait(10)
        with open(path, "rb") as text:
            check(text.read() == before, "the book was written without the user's answer")
        found = copies(session)
        check(len(found) == 1 and copied_first_page(found[0]) == "quiet logout", "copies: %r" % found)
        _restart_saves(session, manager, executable, path, expected, recovered=True)


def logout_answered_no_drops_the_changes(exe, fixtures):
    """No to the logout's question lets the changes go: the book stays as it
    was and no copy is kept."""
    with Session(exe) as session, open(os.path.join(session.root, "xsm.log"), "w") as log:
        path = copy_sample(session, fixtures)
        with open(path, "rb") as text:
            before = text.read()
        _login(session, path, log)
        left, _ = _open_cover(session)
        replace_text(session, left, "let go")
        wait_for(lambda: copies(session), "a recovery copy", 8)
        xsm.shutdown_with_checkpoint(session)
        session.answer("n")
        session.program.wait(10)
        with open(path, "rb") as text:
            check(text.read() == before, "the book was written after No")
        check(not copies(session), "a copy kept after No: %r" % copies(session))


CASES = {
    "xsm_logout_answered_no_drops_the_changes": logout_answered_no_drops_the_changes,
    "xsm_logout_asks_the_end_question": logout_asks_the_end_question,
    "xsm_logout_without_interaction_keeps_a_copy": logout_without_interaction_keeps_a_copy,
}
