"""The book in GNOME's Wayland session: mutter as a headless Wayland
compositor with XWayland, on a session bus and a runtime folder of its own."""

import glob
import os
import re
import subprocess

import cases_book
from harness import Failure, Session, check, wait_for
from places import RIGHT_PAGE_STEP, handle_point

MONITOR = "1600x1000"
WAYLAND_NAME = "wayland-cardtsuzuri-e2e"
X11_SOCKETS = "/tmp/.X11-unix"


class WaylandSession(Session):
    """A Session whose display is the X server that mutter's XWayland serves."""

    def _start_display(self):
        runtime = self.env["XDG_RUNTIME_DIR"]
        # XWayland's sockets go there, and mutter wants the folder as a
        # system makes it (1777); Xvfb may have made it without asking that.
        os.makedirs(X11_SOCKETS, exist_ok=True)
        if os.stat(X11_SOCKETS).st_mode & 0o1777 != 0o1777 and os.geteuid() == 0:
            os.chmod(X11_SOCKETS, 0o1777)
        log_path = os.path.join(self.root, "mutter.log")
        env = dict(self.env)
        env.pop("DISPLAY", None)
        # The accessibility bridge's bus would outlive the session.
        env["NO_AT_BRIDGE"] = "1"
        with open(log_path, "w") as log:
            process = subprocess.Popen(
                ["dbus-run-session", "--", "mutter", "--wayland", "--headless",
                 "--virtual-monitor", MONITOR, "--wayland-display", WAYLAND_NAME],
                env=env, stdout=log, stderr=subprocess.STDOUT, start_new_session=True)
        self.processes.append(process)

        def display():
            with open(log_path, errors="replace") as log:
                found = re.search(r"Using public X11 display (:\d+)", log.read())
            auth = glob.glob(os.path.join(runtime, ".mutter-Xwaylandauth.*"))
            if process.poll() is not None:
                raise Failure("mutter ended: " + open(log_path, errors="replace").read())
            return (found.group(1), auth[0]) if found and auth else None
        self.display, auth = wait_for(display, "mutter's X display", timeout=30)
        self.env.update({"DISPLAY": self.display, "XAUTHORITY": auth,
                         "WAYLAND_DISPLAY": WAYLAND_NAME, "XDG_SESSION_TYPE": "wayland"})
        # XWayland starts with mutter; its first client waits for it to answer.
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=self.env, capture_output=True,
                                        timeout=10).returncode == 0, "XWayland", timeout=30)

    def _start_desktop(self):
        pass   # mutter is the window manager of its XWayland


def gnome_wayland_session(exe, fixtures):
    """In GNOME's Wayland session the cover and both pages stand at their designed
    places, a drag on a handle moves both pages, and the keys and the menu work."""
    with WaylandSession(exe) as session:
        path = cases_book.copy_sample(session, fixtures)
        left, right = cases_book.open_book(session, path)
        check(right["x"] - left["x"] == RIGHT_PAGE_STEP, "pages not side by side: %r" % [left, right])
        place = (left["x"] + 100, left["y"] + 50)
        left, right = session.drag(handle_point(left, left=True), (100, 50),
                                   [place, (place[0] + RIGHT_PAGE_STEP, place[1])], steps=10)
        session.keys(left, "ctrl+shift+Up")
        cover, = session.wait_pages([(place[0] + RIGHT_PAGE_STEP, place[1])])
        session.keys(cover, "ctrl+shift+Down")
        left, _ = session.wait_pages([place, (place[0] + RIGHT_PAGE_STEP, place[1])])
        # xdotool waits in vain for a pointer sent where it already stands.
        session.xdotool("mousemove", "--sync", "1", "1")
        session.press(*handle_point(left, left=True), button=3)
        session.wait_menu()
        session.xdotool("key", "--delay", "30", *["Down"] * 10, "Return")
        about = session.wait_dialog()
        check(about["name"] == "カード綴のﾊﾞｰｼﾞｮﾝ情報", "the menu opened %r" % about["name"])
        session.keys(about, "Escape")
        wait_for(lambda: all(w["id"] != about["id"] for w in session.shown_windows()),
                 "the About window to close")
        session.keys(left, "Escape")
        session.wait_program_end()


CASES = {"gnome_wayland_session": gnome_wayland_session}
