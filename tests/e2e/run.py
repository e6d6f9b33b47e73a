"""Runs one end-to-end case: run.py EXECUTABLE FIXTURES CASE."""

import glob
import importlib
import os
import sys

# Every cases_*.py beside this file contributes its CASES.
CASES = {}
for _path in sorted(glob.glob(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cases_*.py"))):
    CASES.update(importlib.import_module(os.path.basename(_path)[:-3]).CASES)


def main(argv):
    if len(argv) != 4 or argv[3] not in CASES:
        print("usage: run.py EXECUTABLE FIXTURES CASE\ncases: " + " ".join(sorted(CASES)),
              file=sys.stderr)
        return 2
    os.environ["E2E_CASE"] = argv[3]
    CASES[argv[3]](argv[1], argv[2])
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
