#!/bin/sh
# Prints every sanitizer report left in the build directory (see the sanitize
# test preset's log_path) and fails when there is one: a report from a program
# run inside tmux or a test's child would otherwise go unseen.
build_dir=${1:?usage: sanitizer-reports.sh BUILD_DIR}
found=0
for report in "$build_dir"/sanitizer-report.*; do
  [ -e "$report" ] || continue
  found=$((found + 1))
  echo "==== sanitizer report $report" >&2
  cat "$report" >&2
done
if [ "$found" -ne 0 ]; then
  echo "$found sanitizer report(s) in $build_dir" >&2
  exit 1
fi
