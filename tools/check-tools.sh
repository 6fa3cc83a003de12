#!/bin/sh
# Says which Debian package to install for each build tool that is missing.
missing=""
need() {
  if ! command -v "$1" >/dev/null 2>&1; then
    echo "missing: $1 (apt-get install $2)" >&2
    missing="$missing $2"
  fi
}
# What building and playing the game needs, always checked.
need cmake cmake
need c++ g++
need make make
need pkg-config pkg-config
if command -v pkg-config >/dev/null 2>&1 && ! pkg-config --exists ncursesw; then
  echo "missing: the ncursesw library (apt-get install libncurses-dev)" >&2
  missing="$missing libncurses-dev"
fi
# The kinds of build named on the command line: play, test (the default),
# sanitize, fuzz, valgrind, package. The tests' tools are needed by those
# that run tests: test, sanitize and valgrind.
[ $# -gt 0 ] || set -- test
test_tools=no
for kind in "$@"; do
  case "$kind" in
    test | sanitize | valgrind) test_tools=yes ;;
  esac
done
if [ $test_tools = yes ]; then
  need tmux tmux
  need python3 python3
  need strace strace  # two end-to-end tests trace the game's reads and writes
  if [ ! -e /usr/include/gtest/gtest.h ] && [ ! -e /usr/local/include/gtest/gtest.h ]; then
    echo "missing: GoogleTest (apt-get install libgtest-dev libgmock-dev)" >&2
    missing="$missing libgtest-dev libgmock-dev"
  fi
fi
# A sanitized program needs clang and its runtime libraries; a test program
# is built to find out, since either can be missing without the other.
try_clang() {
  probe_dir=$(mktemp -d)
  printf 'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }\n' \
    >"$probe_dir/probe.cpp"
  [ "$1" = "-fsanitize=fuzzer" ] || printf 'int main() { return 0; }\n' >>"$probe_dir/probe.cpp"
  clang++ "$@" "$probe_dir/probe.cpp" -o "$probe_dir/probe" >/dev/null 2>&1
  result=$?
  rm -rf "$probe_dir"
  return $result
}
for kind in "$@"; do
  case "$kind" in
    play | test) ;;
    sanitize | fuzz)
      if ! command -v clang++ >/dev/null 2>&1; then
        echo "missing: clang++ (apt-get install clang libclang-rt-dev)" >&2
        missing="$missing clang libclang-rt-dev"
      elif ! try_clang -fsanitize=address,undefined; then
        echo "missing: the sanitizer runtime of clang (apt-get install libclang-rt-dev)" >&2
        missing="$missing libclang-rt-dev"
      elif [ "$kind" = fuzz ] && ! try_clang -fsanitize=fuzzer; then
        echo "missing: libFuzzer (apt-get install libclang-rt-dev)" >&2
        missing="$missing libclang-rt-dev"
      fi
      ;;
    valgrind) need valgrind valgrind ;;
    package)
      need dpkg-deb dpkg
      need dpkg-shlibdeps dpkg-dev
      need gzip gzip
      need readelf binutils  # the package test reads the programs' hardening marks
      # Optional: the package test runs lintian when it is there.
      command -v lintian >/dev/null 2>&1 ||
        echo "note: lintian is not installed; the package test leaves its check out" \
          "(apt-get install lintian)" >&2
      ;;
    *)
      echo "check-tools.sh: unknown kind of build: $kind" >&2
      exit 2
      ;;
  esac
done
if [ -n "$missing" ]; then
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 1
fi
