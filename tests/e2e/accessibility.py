"""A private AT-SPI bus for one Session, and a screen reader's view of the program."""

import json
import os
import queue
import signal
import subprocess
import sys
import threading
import time

import harness

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# What the bus brings up besides itself: its own message bus and the registry.
BUS_PROGRAMS = ("at-spi-bus-launcher", "at-spi2-registryd", "dbus-daemon", "dbus-broker",
                "dbus-broker-launch")


class AccessibilityBus:
    """A session bus of the case's own, the AT-SPI bus launched on it with
    accessibility switched on, and the program told to take part.

    Used as a context manager inside the Session: on the way out every bus
    process that the case brought up is ended, and the case fails when one
    is left."""

    def __init__(self, session):
        self.session = session
        self.marker = "XDG_RUNTIME_DIR=" + session.env["XDG_RUNTIME_DIR"]
        self.listener = None
        self._answers = queue.Queue()

    def __enter__(self):
        read_end, write_end = os.pipe()
        self.session.processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
            pass_fds=(write_end,), env=self.session.env, start_new_session=True,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        harness.check(address, "dbus-daemon gave no address")
        self.session.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.session._start([LAUNCHER, "--launch-immediately", "--a11y=1"])
        # Asked before the launcher owns its name, the bus would start a
        # second launcher of its own, without accessibility switched on.
        harness.wait_for(self._launcher_up, "the AT-SPI bus launcher")
        # As a screen reader does when it starts: programs take part from then on.
        self._bus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                       "string:org.a11y.Status", "string:IsEnabled", "variant:boolean:true")
        harness.check("unix:" in self._bus_call("org.a11y.Bus", "/org/a11y/bus",
                                                 "org.a11y.Bus.GetAddress"),
                      "the AT-SPI bus has no address")
        self.session.env["QT_ACCESSIBILITY"] = "1"
        self._suppress_bridge_leaks()
        return self

    def _suppress_bridge_leaks(self):
        """In the sanitizer build, what Qt's AT-SPI bridge leaves unfreed when
        the program ends while it still has calls and events on their way is
        not reported as the program's leaks."""
        options = self.session.env.get("LSAN_OPTIONS")
        if options is None or "suppressions=" not in options:
            return
        kept = [o for o in options.split(":") if not o.startswith("suppressions=")]
        self.session.env["LSAN_OPTIONS"] = ":".join(
            ["suppressions=" + os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                            "lsan-accessibility.supp")] + kept)
        # Whole stacks, so that the frames the suppressions name are in them.
        if "ASAN_OPTIONS" in self.session.env:
            self.session.env["ASAN_OPTIONS"] += ":fast_unwind_on_malloc=0"

    def __exit__(self, *_exc):
        if self.listener is not None:
            self.session._end(self.listener)
        self._end_bus_processes()
        return False

    def _bus_call(self, destination, path, method, *arguments):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method,
             *arguments],
            env=self.session.env, capture_output=True, text=True, timeout=5)
        harness.check(result.returncode == 0, "%s failed: %s" % (method, result.stderr.strip()))
        return result.stdout

    def _launcher_up(self):
        return "true" in self._bus_call("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus")

    def _bus_processes(self):
        """The bus programs running with this case's environment."""
        found = []
        for entry in os.listdir("/proc"):
            if not entry.isdigit():
                continue
            try:
                with open("/proc/%s/comm" % entry) as comm:
                    name = comm.read().strip()
                with open("/proc/%s/environ" % entry, "rb") as environ:
                    env = environ.read().split(b"\0")
            except OSError:
                continue
            if name in BUS_PROGRAMS and self.marker.encode() in env:
                found.append(int(entry))
        return found

    def _end_bus_processes(self):
        # The registry and the AT-SPI message bus are started by the bus,
        # not by the case, and may stand outside its process groups.
        for pid in self._bus_processes():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + 5
        while self._bus_processes() and time.monotonic() < deadline:
            time.sleep(0.05)
        left = self._bus_processes()
        for pid in left:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        harness.check(not left, "AT-SPI processes left running: %s" % left)

    # The screen reader's side

    def listen(self, program_pid):
        """Starts the listener on the program; returns once it is listening."""
        script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "atspi_listener.py")
        self.listener = subprocess.Popen(
            [sys.executable, script, str(program_pid)], env=self.session.env,
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
            text=True, encoding="utf-8", start_new_session=True)
        threading.Thread(target=self._read_answers, daemon=True).start()
        harness.check(self._next_answer() == "ready", "the listener did not start")

    def _read_answers(self):
        for line in self.listener.stdout:
            self._answers.put(json.loads(line))

    def _next_answer(self, timeout=harness.DEFAULT_TIMEOUT):
        try:
            return self._answers.get(timeout=timeout)
        except queue.Empty:
            raise harness.Failure("the listener gave no answer")

    def ask(self, command):
        self.listener.stdin.write(command + "\n")
        self.listener.stdin.flush()
        answer = self._next_answer()
        if isinstance(answer, dict) and "error" in answer:
            raise harness.Failure("listener: %s: %s" % (command, answer["error"]))
        return answer


def nodes(tree):
    """Every node of a tree from the listener, depth first."""
    if tree is None:
        return
    yield tree
    for child in tree["children"]:
        yield from nodes(child)


def find(tree, **wanted):
    """The nodes whose fields equal the wanted values."""
    return [n for n in nodes(tree) if all(n.get(k) == v for k, v in wanted.items())]
