"""Starts Orca as /usr/bin/orca does, for one case among others running at
once: Orca refuses to start beside another Orca of the same user, looking for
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
sys.exit(orca_command.main())
