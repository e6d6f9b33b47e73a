"""Packages the built tree, installs the package with apt, and uses the installed
program as a user without any rights to /usr: settings and the new book land
in the user's own folders. Removes the package again at the end.

package_install.py SOURCE_FOLDER BUILD_FOLDER
Exits with 77 (skipped) where apt cannot install."""

import os
import pwd
import shutil
import signal
import subprocess
import sys

import book
from harness import Failure, Session, check, wait_for
from places import CLOSED, OPENED, cover_point

SKIPPED = 77
PACKAGE = "cardtsuzuri"
INSTALLED = "/usr/bin/cardtsuzuri"
USER = "nobody"
APT = ["apt-get", "-y", "-q", "-o", "DPkg::Lock::Timeout=600"]


def skip_reason():
    if os.geteuid() != 0:
        return "apt can install packages only for root"
    for tool in ("apt-get", "dpkg-buildflags", "cpack", "setpriv", "Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            return tool + " is missing (run scripts/setup)"
    if installed(PACKAGE):
        return PACKAGE + " is installed already; the test would not leave it as found"
    return None


def installed(package):
    status = subprocess.run(["dpkg-query", "-W", "-f=${Status}", package],
                            capture_output=True, text=True)
    return status.returncode == 0 and status.stdout.endswith(" installed")


def make_package(source, build):
    env = dict(os.environ, PACKAGE_BUILD_DIR=build)
    result = subprocess.run([os.path.join(source, "scripts", "package")],
                            env=env, stdout=subprocess.PIPE, text=True)
    check(result.returncode == 0, "scripts/package failed (%d)" % result.returncode)
    return result.stdout.strip().splitlines()[-1]


def packages_brought_in(deb):
    """What apt would install beside the package itself, to remove it again."""
    result = subprocess.run(APT + ["-s", "install", deb], capture_output=True, text=True)
    check(result.returncode == 0, "apt-get cannot install the package:\n" + result.stdout
          + result.stderr)
    names = [line.split()[1] for line in result.stdout.splitlines() if line.startswith("Inst ")]
    return [name for name in names if name != PACKAGE]


class UserSession(Session):
    """The installed program started as an unprivileged user with a fresh home,
    on a display of its own."""

    def __init__(self):
        super().__init__(INSTALLED)
        self.user = pwd.getpwnam(USER)
        self.home = os.path.join(self.root, "home")

    def __enter__(self):
        signal.signal(signal.SIGTERM, _stop)
        signal.signal(signal.SIGINT, _stop)
        runtime = os.path.join(self.root, "runtime")
        os.makedirs(self.home)
        os.makedirs(runtime, mode=0o700)
        for folder in (self.root, self.home, runtime):
            os.chown(folder, self.user.pw_uid, self.user.pw_gid)
        self.env = self._environment(runtime)
        for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CONFIG_DIRS", "XDG_DATA_DIRS"):
            self.env.pop(name, None)
        self.env["HOME"] = self.home
        self.env["USER"] = self.env["LOGNAME"] = USER
        self._start_display()
        self._start_bus(prefix=self._as_user())
        return self

    def _as_user(self):
        return ["setpriv", "--reuid=%d" % self.user.pw_uid, "--regid=%d" % self.user.pw_gid,
                "--clear-groups", "--"]

    def start_program(self, *args, cwd=None):
        self.program = self._start([*self._as_user(), INSTALLED, *args], cwd=cwd or self.home)
        return self.program

    def home_file(self, *parts):
        return os.path.join(self.home, *parts)


def _stop(signum, _frame):
    raise SystemExit("stopped by signal %d" % signum)


def use_installed_program():
    """Open the book, type into both pages, Ctrl+S, Esc; then look where it all went."""
    with UserSession() as session:
        session.start_program()
        cover, = session.wait_pages(CLOSED)
        session.press(*cover_point(cover))
        left, right = session.wait_pages(OPENED)
        session.type_text(left, "neko")
        # Typing outside the keyboard map is the other end-to-end tests' matter;
        # here it would only add a way to fail on a loaded machine.
        session.type_text(right, "inu")
        session.keys(left, "ctrl+s")
        book_path = session.home_file(".local", "share", "cardtsuzuri", "Data", "新規カード.txt")
        expected = b"neko\r\ninu\r\n"
        try:
            wait_for(lambda: os.path.exists(book_path) and read(book_path) == expected,
                     "the new book saved in the user's data folder")
        except Failure:
            saved = read(book_path) if os.path.exists(book_path) else "no file"
            raise Failure("the user's new book holds %r, expected %r" % (saved, expected))
        session.keys(left, "Escape")
        session.wait_program_end()

        settings_path = session.home_file(".config", "cardtsuzuri", "Default.ini")
        check(os.path.exists(settings_path), "no Default.ini in the user's configuration folder")
        written = read(settings_path)
        check(written == book.settings_file(book.BUILT_IN_SETTINGS),
              "Default.ini differs:\n%r" % written)
        style_path = book_path[:-len(".txt")] + ".kdt"
        check(os.path.exists(style_path), "no style file beside the book")
        check(read(style_path) == book.new_style_file(2),
              "the style file differs: %s" % read(style_path).hex(" "))
        for path in (settings_path, book_path, style_path):
            check(os.stat(path).st_uid == session.user.pw_uid, path + " is not the user's")
        check_nothing_written_under_usr(session.user.pw_uid)


def read(path):
    with open(path, "rb") as saved:
        return saved.read()


def check_nothing_written_under_usr(uid):
    found = subprocess.run(["find", "/usr", "-xdev", "-user", str(uid)],
                           capture_output=True, text=True).stdout.split()
    check(not found, "written under /usr: %s" % found[:10])
    for name in ("Default.ini", "Data"):
        check(not os.path.exists(os.path.join(os.path.dirname(INSTALLED), name)),
              name + " beside the installed program")


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    reason = skip_reason()
    if reason:
        print("skipped: " + reason)
        return SKIPPED
    os.environ["E2E_CASE"] = "package_install"
    deb = make_package(argv[1], argv[2])
    extra = packages_brought_in(deb)
    try:
        subprocess.run(APT + ["install", deb], check=True, stdout=subprocess.DEVNULL,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
        check(os.access(INSTALLED, os.X_OK), INSTALLED + " is not installed")
        use_installed_program()
    finally:
        subprocess.run(APT + ["remove", "--purge", PACKAGE, *extra], stdout=subprocess.DEVNULL,
                       env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))
    check(not installed(PACKAGE) and not os.path.exists(INSTALLED), "the package stayed")
    print("package installed, used by %s and removed: %s" % (USER, os.path.basename(deb)))
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except Failure as failure:
        print("FAILED: %s" % failure, file=sys.stderr)
        sys.exit(1)
