#!/bin/sh
# Fails when the code's layers stop running one way:
#   main.cpp -> game/ -> computer/, solver/, screen/, words/;
#   computer/ -> solver/, words/;  solver/ -> words/;  screen/ -> words/;
#   words/ -> nothing of ours.
# It reads every #include "folder/..." of the five folders and main.cpp, and
# the folder libraries' links in CMakeLists.txt. Usage: check-layers.sh [ROOT]
root=${1:-.}
status=0

# The folders a folder may include from, itself apart.
allowed() {
  case $1 in
    words) echo "" ;;
    solver) echo "words" ;;
    computer) echo "solver words" ;;
    screen) echo "words" ;;
    game) echo "computer solver screen words" ;;
    main) echo "game computer solver screen words" ;;
  esac
}

check_file() {  # file, its layer
  file=$1
  layer=$2
  grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z_]*/' "$file" |
    sed 's/^\([0-9]*\):.*"\([a-z_]*\)\/.*/\1 \2/' |
    while read -r line used; do
      [ "$used" = "$layer" ] && continue
      ok=no
      for folder in $(allowed "$layer"); do
        [ "$used" = "$folder" ] && ok=yes
      done
      if [ $ok = no ]; then
        if [ "$layer" = main ]; then what=main.cpp; else what=$layer/; fi
        echo "$file:$line: $what must not include $used/"
        echo crossed
      fi
    done
}

crossings=$(
  for layer in words solver computer screen game; do
    [ -d "$root/$layer" ] || continue
    for file in "$root/$layer"/*.h "$root/$layer"/*.cpp; do
      [ -e "$file" ] && check_file "$file" "$layer"
    done
  done
  [ -e "$root/main.cpp" ] && check_file "$root/main.cpp" main
)
if [ -n "$crossings" ]; then
  printf '%s\n' "$crossings" | grep -v '^crossed$'
  status=1
fi

# lockup_folder_library(lockup_NAME FOLDER LINKS...) in CMakeLists.txt: every
# link must be a library of a folder this folder may include from.
if [ -e "$root/CMakeLists.txt" ]; then
  links=$(sed -n 's/^lockup_folder_library(\(.*\))$/\1/p' "$root/CMakeLists.txt")
  printf '%s\n' "$links" | while read -r name layer rest; do
    [ -n "$layer" ] || continue
    for link in $rest; do
      ok=no
      for folder in $(allowed "$layer"); do
        [ "$link" = "lockup_$folder" ] && ok=yes
      done
      [ $ok = yes ] || echo "$root/CMakeLists.txt: $name must not link $link"
    done
  done >"${TMPDIR:-/tmp}/check-layers.$$"
  if [ -s "${TMPDIR:-/tmp}/check-layers.$$" ]; then
    cat "${TMPDIR:-/tmp}/check-layers.$$"
    status=1
  fi
  rm -f "${TMPDIR:-/tmp}/check-layers.$$"
fi

[ $status = 0 ] && echo "layers: every include and library link runs one way"
exit $status
