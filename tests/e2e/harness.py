"""Runs the real program on a private Xvfb display and drives it with xdotool."""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import processes

DEFAULT_TIMEOUT = 10.0
# In the environment of every process a Session starts, naming the session.
SESSION_MARK = "CARDTSUZURI_E2E_SESSION"


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def wait_for(probe, what, timeout=DEFAULT_TIMEOUT):
    """Polls probe() until it returns something true; that value is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.05)


def stays(probe, what, duration=1.0):
    """Watches probe() for duration and fails the moment it turns false: a
    window that shows up late must not slip past between two looks."""
    deadline = time.monotonic() + duration
    while True:
        value = probe()
        if not value:
            raise Failure("no longer " + what)
        if time.monotonic() > deadline:
            return value
        time.sleep(0.05)


def _raise_on_signal(signum, _frame):
    # ctest ends a test that overran with SIGTERM; cleanup must still run.
    raise SystemExit("stopped by signal %d" % signum)


class Session:
    """A display, a program folder of its own and the started processes.

    Used as a context manager: every process it started is ended and the
    temporary folder removed on every way out."""

    def __init__(self, executable, with_tray=False, wm=None, dpi=None):
        self.executable = executable
        self.with_tray = with_tray
        # The whole suite runs again under a window manager named in E2E_WM.
        self.wm = wm or os.environ.get("E2E_WM") or None
        self.dpi = dpi
        self.processes = []
        self.program = None
        # Characters outside the keyboard map, each given a keycode of its
        # own for the whole session (see type_text), and the codes still free.
        self._typed_keys = set()
        self._free_keycodes = None
        self.root = tempfile.mkdtemp(prefix="cardtsuzuri-e2e-")
        self.program_folder = os.path.join(self.root, "prog")
        self.work = os.path.join(self.root, "work")
        self.display = None
        self._looks = None

    def __enter__(self):
        signal.signal(signal.SIGTERM, _raise_on_signal)
        signal.signal(signal.SIGINT, _raise_on_signal)
        os.makedirs(os.path.join(self.program_folder, "Data"))
        os.makedirs(self.work)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(runtime, mode=0o700)
        # A copy, not a link: the program's folder is where its binary lies.
        shutil.copy2(self.executable, self.program_folder)
        self.env = self._environment(runtime)
        self._start_display()
        self._start_bus()
        self._start_desktop()
        if self.with_tray:
            self._start_tray()
        return self

    def _start_tray(self):
        """trayer as the notification area; the program looks for one once, at
        its start. trayer now and then never maps its panel when it starts
        beside a window manager that is still settling, so it gets a second
        start before the case gives up."""
        def panel():
            return self.x("xdotool", "search", "--onlyvisible", "--name", "^panel$",
                          check_status=False).strip()
        for attempt in (1, 2):
            tray = self._start(["trayer", "--edge", "bottom", "--align", "right",
                                "--widthtype", "pixel", "--width", "64", "--height", "32"])
            try:
                wait_for(panel, "the notification area")
                return
            except Failure:
                if attempt == 2:
                    raise
                self._end(tray)

    def _start_desktop(self):
        import desktop
        if self.dpi:
            desktop.set_screen_dpi(self, self.dpi)
        if self.wm:
            desktop.start_window_manager(self, self.wm)

    def __exit__(self, exc_type, _exc, _tb):
        if exc_type is not None:
            self._keep_screen()
        self._forget_looks()
        for process in reversed(self.processes):
            self._end(process)
        # What the bus started for others (an accessibility bus, a settings
        # daemon) is no child of any process above, but carries the mark.
        processes.end_marked(SESSION_MARK, self.root)
        shutil.rmtree(self.root, ignore_errors=True)
        return False

    def _keep_screen(self):
        """A picture of the display for whoever reads the failure."""
        folder = os.environ.get("E2E_SHOTS")
        if not folder or self.display is None:
            return
        os.makedirs(folder, exist_ok=True)
        name = os.path.join(folder, "%s.png" % os.environ.get("E2E_CASE", "failure"))
        try:
            subprocess.run(["import", "-window", "root", name], env=self.env,
                           capture_output=True, timeout=DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            print("no picture of the screen at the failure: import took too long")
            return
        print("screen at the failure: " + name)

    def _environment(self, runtime):
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DISPLAY")}
        env.update({"XDG_RUNTIME_DIR": runtime, "HOME": self.root, SESSION_MARK: self.root,
                    "LC_ALL": "C.UTF-8", "LANG": "C.UTF-8",
                    "QT_IM_MODULE": "", "QT_LOGGING_RULES": "qt.qpa.*=false",
                    # GTK programs (xfwm4) would bring up an AT-SPI bus of
                    # their own, which outlives the case; the screen reader
                    # cases start theirs.
                    "NO_AT_BRIDGE": "1"})
        if "ASAN_OPTIONS" in env:
            # libxkbcommon-x11 hands strndup a bounded name without a NUL,
            # which is valid but what the strict check reports.
            env["ASAN_OPTIONS"] += ":strict_string_checks=0"
        return env

    def _forget_looks(self):
        if self._looks is not None:
            try:
                self._looks.close()
            except Exception:
                # The X server may be gone: a case that ends it, or a crash.
                pass
            self._looks = None

    def _start_display(self):
        # A display started anew (after a case ended the last one) needs a
        # connection of its own.
        self._forget_looks()
        read_end, write_end = os.pipe()
        process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24",
             "-dpi", "96", "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.processes.append(process)
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            number = pipe.readline().strip()
        check(number, "Xvfb gave no display number")
        self.display = ":" + number
        self.env["DISPLAY"] = self.display

    def _start_bus(self, prefix=()):
        """A session bus of the case's own: without one, D-Bus autolaunches a
        bus for the program or the window manager that nobody ends."""
        read_end, write_end = os.pipe()
        self._start([*prefix, "dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        check(address, "dbus-daemon gave no bus address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start(self, argv, **kwargs):
        options = {"env": self.env, "stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL}
        options.update(kwargs)
        process = subprocess.Popen(argv, start_new_session=True, **options)
        self.processes.append(process)
        return process

    @staticmethod
    def _end(process):
        if process.poll() is None:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        process.wait()

    # The program

    def start_program(self, *args, cwd=None):
        exe = os.path.join(self.program_folder, os.path.basename(self.executable))
        self.program = self._start([exe, *args], cwd=cwd or self.work)
        return self.program

    def wait_program_end(self, timeout=DEFAULT_TIMEOUT):
        try:
            code = self.program.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end")
        check(code == 0, "the program ended with status %d" % code)

    def running(self):
        return self.program.poll() is None

    def program_file(self, name):
        return os.path.join(self.program_folder, name)

    def work_file(self, name):
        return os.path.join(self.work, name)

    # X and xdotool

    def x(self, *argv, check_status=True):
        result = subprocess.run(list(argv), env=self.env, capture_output=True,
                                text=True, timeout=DEFAULT_TIMEOUT)
        if check_status and result.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv), result.stderr.strip()))
        return result.stdout

    def xdotool(self, *argv):
        return self.x("xdotool", *argv)

    def looks(self):
        """The driver's own connection to the display, for looks that would
        otherwise start a process each."""
        if self._looks is None:
            import xlooks
            authority = self.env.get("XAUTHORITY") or os.path.join(self.env["HOME"],
                                                                   ".Xauthority")
            self._looks = xlooks.Looks(self.display, authority)
        return self._looks

    def shown_windows(self):
        """The program's mapped windows as dicts of id, x, y, width, height,
        type and name."""
        return self.looks().shown_windows(self.program.pid)

    def _geometry(self, wid):
        return self.looks().describe(wid)

    def pages(self):
        """The shown page windows, left first."""
        return sorted((w for w in self.shown_windows() if w["type"] == "UTILITY"),
                      key=lambda w: w["x"])

    def wait_pages(self, places, timeout=DEFAULT_TIMEOUT):
        """Waits until the page windows stand at the given (x, y) places."""
        def probe():
            pages = self.pages()
            return pages if [(p["x"], p["y"]) for p in pages] == places else None
        try:
            return wait_for(probe, "page windows at %s" % (places,), timeout)
        except Failure:
            raise Failure("page windows at %s, expected %s" % (
                [(p["x"], p["y"], p["width"], p["height"]) for p in self.pages()], places))

    def wait_dialog(self, timeout=DEFAULT_TIMEOUT):
        return wait_for(lambda: next((w for w in self.shown_windows()
                                      if w["type"] == "DIALOG"), None),
                        "a message box", timeout)

    def wait_menu(self):
        # Qt gives a popup menu under a bare X server the normal window type.
        return wait_for(lambda: next((w for w in self.shown_windows()
                                      if w["type"] == "NORMAL"), None), "a popup menu")

    def no_dialog(self):
        return not any(w["type"] == "DIALOG" for w in self.shown_windows())

    def answer(self, key):
        """Answers the message box that is up with one key, and waits until it has gone."""
        box = self.wait_dialog()
        check(box["name"] == "カード綴", "message box titled %r" % box["name"])
        self.xdotool("windowfocus", "--sync", box["id"])
        self.xdotool("key", key)
        wait_for(lambda: all(w["id"] != box["id"] for w in self.shown_windows())
                 or not self.running(), "the message box to close")
        return box

    def drag(self, start, by, places, steps=5):
        """Presses the left button at start, moves by (dx, dy) in steps and lets go
        once the page windows stand at places, as a hand does."""
        x, y = start
        self.xdotool("mousemove", "--sync", str(x), str(y), "mousedown", "1")
        try:
            for step in range(1, steps + 1):
                self.xdotool("mousemove", "--sync", str(x + by[0] * step // steps),
                             str(y + by[1] * step // steps))
            return self.wait_pages(places)
        finally:
            self.xdotool("mouseup", "1")
            self.settle()

    def keys(self, window, *keys):
        self.xdotool("windowfocus", "--sync", window["id"])
        for key in keys:
            self.xdotool("key", "--delay", "30", key)
        self.settle()

    def type_text(self, window, text):
        self.xdotool("windowfocus", "--sync", window["id"])
        if self._add_to_keymap(text):
            self.xdotool("type", "--delay", "30", text)
        else:
            # No keycode left: xdotool lends one to each character and takes
            # it back, and the program must read the map before it changes.
            for character in text:
                self.xdotool("type", "--delay", "150", character)
                time.sleep(0.1)
        self.settle()

    def _add_to_keymap(self, text):
        """Maps each character of text outside the keyboard map to a free
        keycode, for good: the map only grows, so a program that reads it
        late still finds every key it was sent. False when too few are free."""
        wanted = [c for c in dict.fromkeys(text) if not c.isascii() and c not in self._typed_keys]
        if not wanted:
            return True
        if self._free_keycodes is None:
            # "keycode  93 =" is a code without a key on it.
            self._free_keycodes = [int(line.split()[1]) for line in
                                   self.x("xmodmap", "-pke").splitlines()
                                   if line.startswith("keycode") and line.rstrip().endswith("=")]
        if len(wanted) > len(self._free_keycodes):
            return False
        expressions = []
        for character in wanted:
            keysym = "U%04X" % ord(character)
            expressions += ["-e", "keycode %d = %s %s" % (self._free_keycodes.pop(), keysym, keysym)]
        self.x("xmodmap", *expressions)
        self._typed_keys.update(wanted)
        return True

    def gray_pixels(self, x, y, width, height):
        """The pixels of an area of the screen, one byte of gray each, row by
        row: one import that crops, rather than a picture of the whole screen
        read back by a second process."""
        crop = "%dx%d+%d+%d" % (width, height, x, y)
        return subprocess.run(["import", "-window", "root", "-crop", crop, "+repage",
                               "-colorspace", "gray", "-depth", "8", "gray:-"], env=self.env,
                              check=True, capture_output=True, timeout=DEFAULT_TIMEOUT).stdout

    def press(self, x, y, button=1):
        self.xdotool("mousemove", "--sync", str(x), str(y), "click", str(button))

    def settle(self, timeout=1.0):
        """Lets the program handle what was sent before the next step looks:
        waits until the program, the X server and the window manager all
        sleep, twice in a row, or for timeout at most."""
        deadline = time.monotonic() + timeout
        before = None
        while time.monotonic() < deadline:
            time.sleep(0.01)
            now = processes.busy_state(p.pid for p in self.processes if p.poll() is None)
            if now is not None and now == before:
                return
            before = now

