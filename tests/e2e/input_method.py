"""A Japanese input method (ibus with mozc) for the program under test.

mozc refuses to run as root and ibus-daemon refuses a user without a passwd
entry, so when the tests run as root the whole session (bus, input method
and program) runs as nobody, in a temporary home of its own."""

import os
import pwd
import subprocess
import time

from harness import Failure, Session, check, wait_for

ENGINE = "mozc-jp"
# mozc lists to ibus only the engines its configuration names; the whole
# file is needed, and it starts mozc in hiragana rather than in direct input.
MOZC_CONFIG = """engines {
  name : "mozc-jp"
  longname : "Mozc"
  layout : "default"
  layout_variant : ""
  layout_option : ""
  rank : 80
}
active_on_launch: True
"""
UNPRIVILEGED = "nobody"


class InputMethodSession(Session):
    """A Session whose program types through ibus + mozc.

    Fails, never skips, when the input method cannot start: the cases exist
    to prove that composing works on a real one."""

    def __init__(self, executable):
        super().__init__(executable)
        self.user = _unprivileged_user()

    def __enter__(self):
        super().__enter__()
        try:
            self._prepare_home()
            self._start_bus()
            self._start_ibus()
        except BaseException:
            self.__exit__(Failure, None, None)
            raise
        return self

    def _start(self, argv, **kwargs):
        if self.user is not None:
            kwargs.update(user=self.user.pw_uid, group=self.user.pw_gid, extra_groups=[])
        return super()._start(argv, **kwargs)

    def _prepare_home(self):
        config = os.path.join(self.root, ".config")
        os.makedirs(os.path.join(config, "mozc"))
        with open(os.path.join(config, "mozc", "ibus_config.textproto"), "w") as out:
            out.write(MOZC_CONFIG)
        self.env.update({"XDG_CONFIG_HOME": config, "XDG_CACHE_HOME": os.path.join(self.root, ".cache"),
                         "QT_IM_MODULE": "ibus", "XMODIFIERS": "@im=ibus",
                         "GTK_IM_MODULE": "ibus", "IBUS_NO_SNOOPER_APPS": ""})
        if self.user is not None:
            for folder, _, files in os.walk(self.root):
                os.chown(folder, self.user.pw_uid, self.user.pw_gid)
                for name in files:
                    os.chown(os.path.join(folder, name), self.user.pw_uid, self.user.pw_gid)

    def _start_bus(self):
        read_end, write_end = os.pipe()
        self._start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                     "--print-address=%d" % write_end], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as pipe:
            address = pipe.readline().strip()
        check(address, "dbus-daemon gave no bus address")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_ibus(self):
        for tool in ("ibus-daemon", "ibus", "/usr/lib/ibus-mozc/ibus-engine-mozc"):
            check(_found(tool), "%s is missing: run scripts/setup" % tool)
        # ibus-daemon ends with its parent, which this session keeps alive.
        self._start(["ibus-daemon", "--xim", "--replace", "--panel", "disable"])
        wait_for(self._engine_is_mozc, "ibus to switch to %s" % ENGINE, timeout=30)

    def _engine_is_mozc(self):
        # Switching may report failure although it worked, and fails while
        # ibus still loads its engines: the plain query tells.
        self._ibus("engine", ENGINE)
        return self._ibus("engine").strip() == ENGINE

    def _ibus(self, *argv):
        try:
            result = subprocess.run(["ibus", *argv], env=self.env, capture_output=True,
                                    text=True, timeout=10, **self._user_kwargs())
        except subprocess.TimeoutExpired:
            return ""
        return result.stdout

    def _user_kwargs(self):
        if self.user is None:
            return {}
        return {"user": self.user.pw_uid, "group": self.user.pw_gid, "extra_groups": []}

    def give_away(self, path):
        """A file the program must be able to write."""
        if self.user is not None:
            os.chown(path, self.user.pw_uid, self.user.pw_gid)

    def wait_composing_ready(self, page):
        """Gives the page's window the focus and lets ibus take it up: keys
        sent before that reach the page as plain letters."""
        self.xdotool("windowfocus", "--sync", page["id"])
        time.sleep(1.0)

    def compose(self, page, letters):
        """Types letters that the input method composes, not yet committed."""
        self.keys(page, *letters)
        time.sleep(0.3)


def _unprivileged_user():
    if os.getuid() != 0:
        return None
    return pwd.getpwnam(UNPRIVILEGED)


def _found(tool):
    if os.path.isabs(tool):
        return os.access(tool, os.X_OK)
    return any(os.access(os.path.join(folder, tool), os.X_OK)
               for folder in os.environ.get("PATH", "/usr/bin").split(os.pathsep))
