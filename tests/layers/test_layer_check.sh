#!/bin/sh
# The layer check itself: silent and passing on the project, and on a small
# tree of crossings it names each one and fails.
# Usage: test_layer_check.sh SOURCE_DIR
source_dir=$1
check="$source_dir/tools/check-layers.sh"
sh "$check" "$source_dir" || exit 1
cd "$source_dir/tests/layers" || exit 1
found=$(sh "$check" crossing)
if [ $? -ne 1 ]; then
  echo "the check passed a tree of crossings"
  exit 1
fi
if [ "$found" != "$(cat crossing.expected)" ]; then
  echo "the check found, on the tree of crossings:"
  printf '%s\n' "$found"
  exit 1
fi
