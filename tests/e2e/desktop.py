"""A real window manager and screen resolution for a Session's display."""

import shutil

from harness import Failure, check, wait_for

# The command line of each window manager the suite knows; none of them may
# ask a session manager or a settings daemon for anything.
WINDOW_MANAGERS = {
    "openbox": ["openbox", "--sm-disable"],
    # Without the accessibility bridge, whose bus would outlive the case.
    "xfwm4": ["env", "NO_AT_BRIDGE=1", "xfwm4", "--compositor=off", "--sm-client-disable"],
    # GNOME's manager on X11; it looks for a session bus, which it gets of its
    # own, and goes without the accessibility bridge too.
    "mutter": ["env", "NO_AT_BRIDGE=1", "dbus-run-session", "--",
               "mutter", "--x11", "--replace", "--sm-disable"],
}


def available(name):
    return shutil.which(name) is not None


def start_window_manager(session, name):
    """Starts the window manager and waits until it manages new windows."""
    check(name in WINDOW_MANAGERS, "no window manager called %r" % name)
    check(available(name), "%s is not installed (run scripts/setup)" % name)
    session._start(WINDOW_MANAGERS[name])
    wait_for(lambda: _managed(session), "%s to manage the screen" % name)
    _wait_until_windows_are_managed(session, name)


def _managed(session):
    out = session.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_status=False)
    return "window id #" in out


# The name of the window that shows the window manager takes new windows.
PROBE = "cardtsuzuri-e2e-probe"


def _wait_until_windows_are_managed(session, name):
    """The supporting window is named early in a manager's start: openbox names
    it before it reads its settings and takes the windows already there, and a
    window first mapped in between may never be managed nor shown. A window of
    the harness's own that the manager takes proves the start is over; one
    mapped too early is lost like any other, so a new one follows it. Each is
    gone again before the case starts the program."""
    def probe_windows():
        return session.x("xdotool", "search", "--classname", "^%s$" % PROBE,
                         check_status=False).split()

    def taken():
        return any("WM_STATE(WM_STATE)" in session.x("xprop", "-id", window, "WM_STATE",
                                                     check_status=False)
                   for window in probe_windows())
    for attempt in range(1, 4):
        probe = session._start(["xmessage", "-name", PROBE, "-geometry", "+0+0", PROBE])
        try:
            wait_for(taken, "%s to take a new window" % name, timeout=3.0)
            return
        except Failure:
            if attempt == 3:
                raise
        finally:
            session._end(probe)
            wait_for(lambda: not probe_windows(), "the harness's window to go")


def set_screen_dpi(session, dpi):
    """What a desktop's font settings tell programs started after it."""
    session.x("sh", "-c", "echo 'Xft.dpi: %d' | xrdb -merge" % dpi)


def window_states(session, window):
    return set(session.looks().atom_names(window["id"], "_NET_WM_STATE", "_NET_WM_STATE_")
               or ())


# Window types that task bars leave out by their nature.
TYPES_OFF_TASKBAR = {"DOCK", "DESKTOP", "SPLASH", "TOOLBAR", "MENU", "POPUP_MENU",
                     "DROPDOWN_MENU", "TOOLTIP", "NOTIFICATION", "COMBO", "DND"}


def has_taskbar_entry(session, window):
    return ("SKIP_TASKBAR" not in window_states(session, window)
            and window["type"] not in TYPES_OFF_TASKBAR)
