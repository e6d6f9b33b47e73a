"""The command line: --help and --version without a display, and books whose
names begin with "--"."""

import os
import shutil
import subprocess
import time

from harness import Session, check
from places import CLOSED


def help_and_version_without_display(exe, _fixtures):
    """--help and --version answer on standard output and end with 0 without
    any display; an unknown option says how to open a book of that name."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update({"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"})

    def run(*args):
        return subprocess.run([exe, *args], env=env, capture_output=True, timeout=20)
    shown = run("--help")
    check(shown.returncode == 0, "--help ended with %d: %r" % (shown.returncode, shown.stderr))
    text = shown.stdout.decode()
    for part in ("使い方", "Usage", "Default.ini", "man cardtsuzuri"):
        check(part in text, "--help does not mention %s:\n%s" % (part, text))
    version = run("--version")
    check(version.returncode == 0 and version.stdout.decode() == "カード綴 1.1.8\n",
          "--version: %d %r" % (version.returncode, version.stdout))
    wrong = run("--words.txt")
    check(wrong.returncode == 2 and "./--words.txt" in wrong.stderr.decode(),
          "--words.txt: %d %r" % (wrong.returncode, wrong.stderr))


def dashed_book_names_open(exe, fixtures):
    """A book named "--単語帳.txt" opens given as ./--単語帳.txt and after --,
    without the message that it could not be opened."""
    for args in (["./--単語帳.txt"], ["--", "--単語帳.txt"]):
        with Session(exe) as session:
            for ext in ("txt", "kdt"):
                shutil.copyfile(os.path.join(fixtures, "sample." + ext),
                                session.work_file("--単語帳." + ext))
            session.start_program(*args)
            cover, = session.wait_pages(CLOSED)
            time.sleep(0.5)
            check(session.no_dialog(), "a message for %r" % (args,))
            check(cover["name"] == "カード綴", "cover window named %r" % cover["name"])
            session.keys(cover, "Escape")
            session.wait_program_end()


CASES = {f.__name__: f for f in (help_and_version_without_display, dashed_book_names_open)}
