"""A PulseAudio server of the case's own with a null sink, and what its
monitor hears, recorded with parecord and measured with sox."""

import os
import signal
import subprocess
import time

from harness import check, wait_for

SINK = "e2e"


def server_address(session):
    """Where the program looks for the server: named outright, so that a
    system-wide server elsewhere on the machine is never reached instead."""
    return "unix:" + os.path.join(session.env["XDG_RUNTIME_DIR"], "pulse", "native")


def start_sound_server(session):
    """A user instance in the case's private runtime folder; it plays into a
    null sink, since the machine has no sound card."""
    session.env["PULSE_SERVER"] = server_address(session)
    session._start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                    "--use-pid-file=no", "--disallow-exit",
                    "-L", "module-null-sink sink_name=%s" % SINK,
                    "-L", "module-native-protocol-unix"])
    wait_for(lambda: session.x("pactl", "info", check_status=False).find(
        "Default Sink: " + SINK) >= 0, "the sound server")


def no_sound_server(session):
    session.env["PULSE_SERVER"] = server_address(session)


class Recording:
    """parecord on the null sink's monitor, from start until stop."""

    def __init__(self, session, name):
        self.session = session
        self.path = os.path.join(session.root, name)
        self.process = None

    def __enter__(self):
        self.process = subprocess.Popen(
            ["parecord", "--device=%s.monitor" % SINK, "--file-format=wav",
             "--channels=1", "--rate=22050", "--latency-msec=20", self.path],
            env=self.session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        # parecord is recording once the monitor has a reader.
        wait_for(self._reader, "parecord to start")
        return self

    def _reader(self):
        return self.session.x("pactl", "list", "short", "source-outputs",
                              check_status=False).strip() != ""

    def __exit__(self, *_exc):
        if self.process.poll() is None:
            # SIGINT lets parecord finish the file's header.
            self.process.send_signal(signal.SIGINT)
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        return False

    def stats(self):
        """sox's figures of the whole recording: seconds, maximum amplitude,
        RMS amplitude."""
        out = subprocess.run(["sox", self.path, "-n", "stat"], capture_output=True,
                             text=True).stderr
        values = {}
        for line in out.splitlines():
            key, _, value = line.partition(":")
            try:
                values[key.strip()] = float(value.strip())
            except ValueError:
                pass
        check("Maximum amplitude" in values, "sox could not read the recording: " + out)
        return values

    def sound_seconds(self):
        """How long the recording holds sound: from the first sample above the
        silence to the last."""
        trimmed = self.path + ".trimmed.wav"
        subprocess.run(["sox", self.path, trimmed, "silence", "1", "0.01", "1%",
                        "reverse", "silence", "1", "0.01", "1%", "reverse"], check=True)
        out = subprocess.run(["soxi", "-D", trimmed], capture_output=True, text=True).stdout
        return float(out.strip() or 0)


def record_for(session, name, seconds, during):
    """Records while during() runs and for seconds after it."""
    with Recording(session, name) as recording:
        during()
        time.sleep(seconds)
    return recording
