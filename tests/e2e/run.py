"""Runs one end-to-end case: run.py EXECUTABLE FIXTURES CASE."""

import os
import sys

import cases_book
import cases_desktop
import cases_start

CASES = {**cases_start.CASES, **cases_book.CASES, **cases_desktop.CASES}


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
