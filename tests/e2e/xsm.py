"""Drives xsm, the X session manager of x11-session-utils, through its own
windows: its buttons stand at fixed places inside them."""

import os
import subprocess
import time

from harness import check, wait_for

# Inside xsm's main window, then inside its menu and its Shutdown dialog.
SHUTDOWN_BUTTON = (142, 48)
WITH_CHECKPOINT = (164, 77)
NAME_FIELD = (170, 18)
INTERACT_NONE = (148, 92)
SHUTDOWN_CONFIRM = (48, 137)


class Client:
    """The program as xsm started it: no child of the case, found by its name."""

    def __init__(self, pid):
        self.pid = pid

    def poll(self):
        try:
            os.kill(self.pid, 0)
        except ProcessLookupError:
            return 0
        # A zombie of xsm's counts as ended.
        with open("/proc/%d/stat" % self.pid) as stat:
            return 0 if stat.read().split(")")[-1].split()[0] == "Z" else None

    def wait(self, timeout):
        wait_for(lambda: self.poll() is not None, "the program to end", timeout)
        return 0

    def send_signal(self, number):
        os.kill(self.pid, number)


def start(session, log):
    """Starts xsm in the session's home; it starts what .xsmstartup there lists,
    or the clients of the session it is told to load."""
    return session._start(["xsm"], cwd=session.root, stdout=log, stderr=subprocess.STDOUT)


def window(session, name):
    found = wait_for(lambda: session.x("xdotool", "search", "--onlyvisible", "--name", "^%s$" % name,
                                       check_status=False).split(), "xsm's %r window" % name)
    return session._geometry(found[0])


def client(session, executable):
    def probe():
        out = session.x("pgrep", "-f", "-n", "^" + executable, check_status=False).split()
        return int(out[0]) if out else None
    session.program = Client(wait_for(probe, "xsm to start the program"))
    return session.program


def _at(window_, offset):
    return str(window_["x"] + offset[0]), str(window_["y"] + offset[1])


def shutdown_with_checkpoint(session, interact=True):
    main = window(session, "xsm: Default")
    session.xdotool("mousemove", "--sync", *_at(main, SHUTDOWN_BUTTON), "mousedown", "1")
    time.sleep(0.5)
    session.xdotool("mousemove", "--sync", *_at(main, WITH_CHECKPOINT))
    session.xdotool("mouseup", "1")
    dialog = window(session, "Shutdown")
    # xsm keeps the session under the name typed here.
    session.press(*map(int, _at(dialog, NAME_FIELD)))
    # The field keeps the name typed at an earlier shutdown: the line is
    # emptied first, the way its editing keys do.
    session.xdotool("key", "ctrl+a", "ctrl+k")
    session.xdotool("type", "Default")
    if not interact:
        session.press(*map(int, _at(dialog, INTERACT_NONE)))
    session.xdotool("mousemove", "--sync", *_at(dialog, SHUTDOWN_CONFIRM))
    time.sleep(0.3)
    session.xdotool("click", "1")

LOAD_SESSION = (59, 130)


def load_saved_session(session):
    """At a start after a saved session xsm asks which to load; the one saved
    stands chosen already."""
    chooser = window(session, "chooseSessionPopup")
    session.press(*map(int, _at(chooser, LOAD_SESSION)))


def saved_restart_command(session):
    """The lines of xsm's saved session that hold the program's restart command."""
    with open(os.path.join(session.root, ".XSM-Default"), errors="replace") as saved:
        return saved.read()

SAVE_FAILURE_OK = (21, 100)


def dismiss_save_failure(session):
    """A client that cancelled the shutdown is listed as failing its save; OK
    takes xsm back to its session."""
    failure = window(session, "Save Failure")
    session.press(*map(int, _at(failure, SAVE_FAILURE_OK)))
    wait_for(lambda: not session.x("xdotool", "search", "--onlyvisible", "--name", "^Save Failure$",
                                   check_status=False).strip(), "xsm's failure window to close")
