#!/bin/sh
# Runs a test program once more as the user nobody, with a home of its own:
# CI runs as root, and the branches for a user without root's rights (a
# folder the user may not write, a file of another user) run only this way.
set -eu
if [ "$(id -u)" -ne 0 ]; then
  echo "not run as root: the ordinary run is already an unprivileged user's"
  exit 77
fi
if ! setpriv --reuid=nobody --regid=nogroup --clear-groups test -x "$1"; then
  echo "nobody cannot reach $1: build in a folder that every user may read"
  exit 77
fi
top=$(mktemp -d "${TMPDIR:-/tmp}/cardtsuzuri-nobody-XXXXXX")
trap 'rm -rf "$top"' EXIT
trap 'exit 143' TERM INT
# A short name, as homes have: the file dialogs list the home by its name.
home=$top/home
mkdir -m 700 "$home"
chmod 755 "$top"
chown nobody:nogroup "$home"
status=0
HOME=$home XDG_RUNTIME_DIR=$home setpriv --reuid=nobody --regid=nogroup --clear-groups "$@" ||
  status=$?
exit "$status"
