#!/bin/sh
# Says which Debian package to install for each build tool that is missing.
missing=""
need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "missing: $1 (apt-get install $2)" >&2
    missing="$missing $2"
  fi
}
need cmake cmake
need c++ g++
need make make
need pkg-config pkg-config
need tmux tmux
need python3 python3
if command -v pkg-config >/dev/null 2>&1 && ! pkg-config --exists ncursesw; then
  echo "missing: the ncursesw library (apt-get install libncurses-dev)" >&2
  missing="$missing libncurses-dev"
fi
if [ ! -e /usr/include/gtest/gtest.h ] && [ ! -e /usr/local/include/gtest/gtest.h ]; then
  echo "missing: GoogleTest (apt-get install libgtest-dev libgmock-dev)" >&2
  missing="$missing libgtest-dev libgmock-dev"
fi
if [ -n "$missing" ]; then
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 1
fi
