"""A real window manager and screen resolution for a Session's display."""

import shutil

from harness import check, wait_for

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
    """Starts the window manager and waits until it manages the screen."""
    check(name in WINDOW_MANAGERS, "no window manager called %r" % name)
    check(available(name), "%s is not installed (run scripts/setup)" % name)
    session._start(WINDOW_MANAGERS[name])
    wait_for(lambda: _managed(session), "%s to manage the screen" % name)


def _managed(session):
    out = session.x("xprop", "-root", "_NET_SUPPORTING_WM_CHECK", check_status=False)
    return "window id #" in out


def set_screen_dpi(session, dpi):
    """What a desktop's font settings tell programs started after it."""
    session.x("sh", "-c", "echo 'Xft.dpi: %d' | xrdb -merge" % dpi)


def window_states(session, window):
    out = session.x("xprop", "-id", window["id"], "_NET_WM_STATE", check_status=False)
    if "=" not in out:
        return set()
    return {atom.strip().replace("_NET_WM_STATE_", "")
            for atom in out.split("=", 1)[1].split(",") if atom.strip()}


# Window types that task bars leave out by their nature.
TYPES_OFF_TASKBAR = {"DOCK", "DESKTOP", "SPLASH", "TOOLBAR", "MENU", "POPUP_MENU",
                     "DROPDOWN_MENU", "TOOLTIP", "NOTIFICATION", "COMBO", "DND"}


def has_taskbar_entry(session, window):
    return ("SKIP_TASKBAR" not in window_states(session, window)
            and window["type"] not in TYPES_OFF_TASKBAR)

