"""Starts Orca as /usr/bin/orca does, for one case among others running at
once, with its debug log written line by line so that a case reads what
Orca said as soon as Orca says it:

  orca_launcher.py LOG [ORCA OPTION...]

Orca refuses to start beside another Orca of the same user, looking for
processes named "orca", so this one keeps its interpreter's name and looks
for none."""

import importlib.machinery
import importlib.util
import sys

ORCA = "/usr/bin/orca"

spec = importlib.util.spec_from_loader("orca_command", importlib.machinery.SourceFileLoader(
    "orca_command", ORCA))
orca_command = importlib.util.module_from_spec(spec)
spec.loader.exec_module(orca_command)
orca_command.otherOrcas = lambda: []
orca_command.setProcessName = lambda _name: None

from orca import debug  # noqa: E402  (Orca's own module path comes with the command)

# What Orca says, with the events and the reasons behind it.
debug.debugLevel = debug.LEVEL_INFO
debug.debugFile = open(sys.argv[1], "w", buffering=1, encoding="utf-8")
sys.argv[1:2] = []
sys.exit(orca_command.main())
