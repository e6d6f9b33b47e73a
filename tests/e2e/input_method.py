"""A Japanese input method (mozc under ibus or fcitx5) for the program under test.

mozc refuses to run as root and ibus-daemon refuses a user without a passwd
entry, so when the tests run as root the whole session (bus, input method
and program) runs as nobody, in a temporary home of its own."""

import os
import pwd
import re
import shutil
import subprocess

from harness import Failure, Session, check, wait_for

UNPRIVILEGED = "nobody"
# Input methods load their engines for a while after they start.
START_TIMEOUT = 30.0

# mozc lists to ibus only the engines its configuration names, so the whole
# file is needed; it also starts mozc in hiragana rather than direct input.
MOZC_IBUS_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
"""

FCITX5_PROFILE = """[Groups/0]
Name=Default
Default Layout=us
DefaultIM=mozc

[Groups/0/Items/0]
Name=keyboard-us
Layout=

[Groups/0/Items/1]
Name=mozc
Layout=

[GroupOrder]
0=Default
"""

# Every window starts in mozc, as a user's desktop that keeps it on does.
FCITX5_CONFIG = """[Behavior]
ActiveByDefault=True
ShareInputState=All
"""


class InputMethodSession(Session):
    """A Session whose program types through mozc under `method`, "ibus" or
    "fcitx5".

    Fails, never skips, when the input method cannot start: the cases exist
    to prove that composing works on a real one."""

    def __init__(self, executable, method):
        super().__init__(executable)
        check(method in ("ibus", "fcitx5"), "no input method called %r" % method)
        self.method = method
        self.user = _unprivileged_user()

    def __enter__(self):
        super().__enter__()
        try:
            config = os.path.join(self.root, ".config")
            self.env.update({"XDG_CONFIG_HOME": config,
                             "XDG_CACHE_HOME": os.path.join(self.root, ".cache")})
            if self.method == "ibus":
                self._write(os.path.join(config, "mozc", "ibus_config.textproto"),
                            MOZC_IBUS_CONFIG)
            else:
                self._write(os.path.join(config, "fcitx5", "profile"), FCITX5_PROFILE)
                self._write(os.path.join(config, "fcitx5", "config"), FCITX5_CONFIG)
            self._give_all_away()
            if self.method == "ibus":
                self._start_ibus()
            else:
                self._start_fcitx5()
        except BaseException as error:
            self.__exit__(type(error), error, None)
            raise
        return self

    def _start(self, argv, **kwargs):
        kwargs.update(self._user_kwargs())
        return super()._start(argv, **kwargs)

    def _user_kwargs(self):
        if self.user is None:
            return {}
        return {"user": self.user.pw_uid, "group": self.user.pw_gid, "extra_groups": []}

    @staticmethod
    def _write(path, text):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            out.write(text)

    def _give_all_away(self):
        for folder, _, files in os.walk(self.root):
            self.give_away(folder)
            for name in files:
                self.give_away(os.path.join(folder, name))

    def give_away(self, path):
        """A file or folder that the program and the input method must be able to write."""
        if self.user is not None:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def _start_ibus(self):
        for tool in ("ibus-daemon", "ibus", "/usr/lib/ibus-mozc/ibus-engine-mozc"):
            check(_found(tool), "%s is missing: run scripts/setup" % tool)
        self.env.update({"QT_IM_MODULE": "ibus", "XMODIFIERS": "@im=ibus"})
        # ibus-daemon ends with its parent, which this session keeps alive.
        self._start(["ibus-daemon", "--xim", "--replace", "--panel", "disable"])
        wait_for(self._ibus_engine_is_mozc, "ibus to switch to mozc", START_TIMEOUT)

    def _ibus_engine_is_mozc(self):
        # Switching may report failure although it worked, and fails while
        # ibus still loads its engines: the plain query tells.
        self._tool("ibus", "engine", "mozc-jp")
        return self._tool("ibus", "engine").strip() == "mozc-jp"

    def _start_fcitx5(self):
        for tool in ("fcitx5", "fcitx5-remote"):
            check(_found(tool), "%s is missing: run scripts/setup" % tool)
        check(os.path.exists(_qt6_plugin("libfcitx5platforminputcontextplugin.so")),
              "fcitx5's Qt 6 front end is missing: run scripts/setup")
        self.env.update({"QT_IM_MODULE": "fcitx", "XMODIFIERS": "@im=fcitx"})
        self._start(["fcitx5", "--disable=notificationitem"])
        wait_for(lambda: self._tool("fcitx5-remote", "-n").strip() == "mozc",
                 "fcitx5 to run mozc", START_TIMEOUT)

    def _tool(self, *argv):
        try:
            result = subprocess.run(list(argv), env=self.env, capture_output=True, text=True,
                                    timeout=10, **self._user_kwargs())
        except subprocess.TimeoutExpired:
            return ""
        return result.stdout

    def wait_composing_ready(self, page):
        """Gives the page's window the focus and waits until the input method
        holds a context for it: keys sent before that reach the page as plain
        letters."""
        self.xdotool("windowfocus", "--sync", page["id"])
        self.im_state = ""
        try:
            wait_for(self._program_has_context, "the input method to take the page's keys",
                     START_TIMEOUT)
        except Failure:
            raise Failure("the input method never took the page's keys: " + self.im_state)
        self.settle()

    def _program_has_context(self):
        if self.method == "fcitx5":
            info = self._tool("dbus-send", "--session", "--print-reply", "--dest=org.fcitx.Fcitx5",
                              "/controller", "org.fcitx.Fcitx.Controller1.DebugInfo")
            # Qt makes the program's context when a text box first takes the
            # focus; keys are sent to it from then on, whatever fcitx5 shows
            # as its focus.
            self.im_state = info
            return re.search(r"IC \[\w+\] program:cardtsuzuri ", info) is not None
        # ibus names a current context once a program has made one.
        address = self._tool("ibus", "address").strip()
        reply = self._tool("dbus-send", "--address=" + address, "--print-reply",
                           "--dest=org.freedesktop.IBus", "/org/freedesktop/IBus",
                           "org.freedesktop.DBus.Properties.Get", "string:org.freedesktop.IBus",
                           "string:CurrentInputContext")
        self.im_state = reply
        return "/org/freedesktop/IBus/InputContext_" in reply

    def compose(self, page, letters):
        """Types letters that the input method composes, not yet committed, and
        waits until the composition shows in the page."""
        before = self.picture(page)
        self.keys(page, *letters)
        wait_for(lambda: _differing(self.picture(page), before) > COMPOSITION_PIXELS,
                 "the composition to show in the page")
        self.settle()

    def picture(self, window):
        return subprocess.run(["import", "-window", window["id"], "-depth", "8", "gray:-"],
                              env=self.env, capture_output=True, check=True,
                              timeout=10).stdout


# More pixels than the blinking text cursor changes: a composed character
# with its underline.
COMPOSITION_PIXELS = 300


def _differing(picture, other):
    return sum(a != b for a, b in zip(picture, other)) + abs(len(picture) - len(other))


def _unprivileged_user():
    if os.getuid() != 0:
        return None
    try:
        return pwd.getpwnam(UNPRIVILEGED)
    except KeyError:
        raise Failure("running as root needs the user %s for the input method" % UNPRIVILEGED)


def _found(tool):
    if os.path.isabs(tool):
        return os.access(tool, os.X_OK)
    return any(os.access(os.path.join(folder, tool), os.X_OK)
               for folder in os.environ.get("PATH", "/usr/bin").split(os.pathsep))


def _qt6_plugin(name):
    folder = "/usr/lib/x86_64-linux-gnu/qt6/plugins"
    if shutil.which("qtpaths6"):
        result = subprocess.run(["qtpaths6", "--query", "QT_INSTALL_PLUGINS"],
                                capture_output=True, text=True, check=False)
        folder = result.stdout.strip() or folder
    return os.path.join(folder, "platforminputcontexts", name)
