"""Run after the end-to-end suite: leftovers.py NAME=VALUE

Fails, naming them, when processes that the suite started (their environment
holds NAME=VALUE) are still alive; ends them, so that the next run starts
clean."""

import sys
import time

import processes


def main(argv):
    if len(argv) != 2 or "=" not in argv[1]:
        print(__doc__, file=sys.stderr)
        return 2
    name, value = argv[1].split("=", 1)
    # A process killed a moment ago may still be on its way out.
    deadline = time.monotonic() + 2
    while processes.marked(name, value) and time.monotonic() < deadline:
        time.sleep(0.1)
    left = processes.end_marked(name, value)
    for line in left:
        print("still alive after the suite: " + line)
    print("%d processes left by the end-to-end suite" % len(left))
    return 1 if left else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
