"""Orca, the screen reader, on a case's AT-SPI bus, speaking into its debug log.

Speech goes to a speech-dispatcher of the case's own, started on demand by
Orca with the dummy output module, so nothing is heard; what Orca would say
is read back from the lines "SPEECH OUTPUT: '...'" of its debug log."""

import os
import re
import shutil

from harness import check, wait_for

# Orca's own interpreter, which has its modules.
ORCA_PYTHON = "/usr/bin/python3"
LAUNCHER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "orca_launcher.py")
# The words, without the voice that follows them.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")


class ScreenReader:
    """Started inside an AccessibilityBus; ended with the session."""

    def __init__(self, session):
        self.session = session
        self.log = os.path.join(session.root, "orca-debug.out")
        self._seen = 0

    def __enter__(self):
        self._start_speech()
        prefs = os.path.join(self.session.root, "orca-prefs")
        os.makedirs(prefs)
        self.session._start([ORCA_PYTHON, LAUNCHER, self.log,
                             "--user-prefs", prefs])
        wait_for(self._ready, "Orca to start", timeout=30)
        return self

    def _start_speech(self):
        """speech-dispatcher in the foreground, with the dummy output only, on
        a socket that Orca is told of."""
        folder = os.path.join(self.session.root, "speech-dispatcher")
        os.makedirs(folder)
        with open(os.path.join(folder, "speechd.conf"), "w") as conf:
            # The dummy module plays a sound file of its own, into ALSA's
            # null device here.
            conf.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n'
                       'AudioOutputMethod "alsa"\nAudioALSADevice "null"\n')
        socket = os.path.join(folder, "speechd.sock")
        self.session._start(["speech-dispatcher", "--run-single", "--timeout", "0",
                             "--communication-method", "unix_socket", "--socket-path", socket,
                             "--config-dir", folder, "--log-dir", folder,
                             "--pid-file", os.path.join(folder, "pid")])
        wait_for(lambda: os.path.exists(socket), "speech-dispatcher's socket")
        self.session.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket

    def __exit__(self, exc_type, _exc, _tb):
        # Orca's whole log for whoever reads the failure.
        folder = os.environ.get("E2E_SHOTS")
        if exc_type is not None and folder and os.path.exists(self.log):
            os.makedirs(folder, exist_ok=True)
            kept = os.path.join(folder, "%s-orca.out" % os.environ.get("E2E_CASE", "failure"))
            shutil.copyfile(self.log, kept)
            print("Orca's log at the failure: " + kept)
        return False

    def _ready(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return "SPEECH OUTPUT" in log.read()
        except FileNotFoundError:
            return False

    def spoken(self):
        """Everything Orca has said so far, one utterance an item."""
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return [m.group(1) for m in map(SPOKEN.search, log) if m]

    def wait_said(self, wanted, what, timeout=10):
        """Waits until an utterance said since the last wait holds every
        wanted text; returns the utterances said since then, through it."""
        def probe():
            said = self.spoken()
            for index in range(self._seen, len(said)):
                if all(text in said[index] for text in wanted):
                    new = said[self._seen:index + 1]
                    self._seen = index + 1
                    return new
            return None
        try:
            return wait_for(probe, what, timeout)
        except AssertionError:
            check(False, "Orca did not say %s; it said since: %s" % (
                what, self.spoken()[self._seen:]))
