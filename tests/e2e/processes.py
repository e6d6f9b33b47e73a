"""Processes found by a mark in their environment, which every child inherits,
including those a session bus starts on demand."""

import os
import signal


def marked(name, value):
    """Ids of the live processes whose environment holds name=value."""
    wanted = ("%s=%s" % (name, value)).encode()
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as environ:
                variables = environ.read().split(b"\0")
        except OSError:   # gone meanwhile, or not ours to read
            continue
        if wanted in variables:
            found.append(int(entry))
    return found


def command_line(pid):
    try:
        with open("/proc/%d/cmdline" % pid, "rb") as cmdline:
            return cmdline.read().replace(b"\0", b" ").decode(errors="replace").strip()
    except OSError:
        return "?"


def end_marked(name, value):
    """Kills the marked processes; returns the command lines of those it found."""
    found = {pid: command_line(pid) for pid in marked(name, value)}
    for pid in found:
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    return list(found.values())


def busy_state(pids):
    """The processor time each thread of the given processes has used, or
    None while any of them runs or waits to run: two equal answers a moment
    apart mean all of them sleep, waiting for what comes next."""
    times = []
    for pid in pids:
        try:
            tasks = os.listdir("/proc/%d/task" % pid)
        except OSError:   # ended meanwhile
            continue
        for task in tasks:
            try:
                with open("/proc/%d/task/%s/stat" % (pid, task)) as stat:
                    # After the command's closing parenthesis: state, ... utime, stime.
                    fields = stat.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if fields[0] == "R":
                return None
            times.append((pid, task, fields[11], fields[12]))
    return times
