#!/bin/sh
# Fails when the code's layers stop running one way:
#   main.cpp -> game/ -> computer/, solver/, screen/, words/;
#   computer/ -> solver/, words/;  solver/ -> words/;  screen/ -> words/;
#   words/ -> nothing of ours;
# and when files of one folder include each other in a ring (a file and its
# header count as one).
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

# Rings of includes inside a folder: x.h and x.cpp are one unit x, and an
# include of folder/y.h from it is an edge x -> y.
for layer in words solver computer screen game; do
  [ -d "$root/$layer" ] || continue
  for file in "$root/$layer"/*.h "$root/$layer"/*.cpp; do
    [ -e "$file" ] || continue
    unit=$(basename "$file"); unit=${unit%.*}
    sed -n "s/^[[:space:]]*#[[:space:]]*include[[:space:]]*\"$layer\/\([a-z_0-9]*\)\.h\".*/\1/p" "$file" |
      while read -r used; do
        [ "$used" = "$unit" ] || echo "$unit $used"
      done
  done | sort -u | awk -v layer="$layer" '
    { edges[$1] = edges[$1] " " $2; units[$1] = 1; units[$2] = 1 }
    function visit(u,    n, i, next_units) {
      state[u] = 1; path[++depth] = u
      n = split(edges[u], next_units, " ")
      for (i = 1; i <= n; ++i) {
        if (state[next_units[i]] == 1) ring(next_units[i])
        else if (state[next_units[i]] == 0) visit(next_units[i])
      }
      --depth; state[u] = 2
    }
    function ring(start,    i, text) {
      for (i = depth; path[i] != start; --i) {}
      text = path[i]
      for (++i; i <= depth; ++i) text = text " -> " path[i]
      print layer "/: includes run in a ring: " text " -> " start
      found = 1
    }
    END {
      for (u in units) state[u] = 0
      # Sorted starts, so that the same tree always reports the same ring.
      n = 0; for (u in units) sorted[++n] = u
      for (i = 2; i <= n; ++i) for (j = i; j > 1 && sorted[j - 1] > sorted[j]; --j) {
        t = sorted[j]; sorted[j] = sorted[j - 1]; sorted[j - 1] = t
      }
      for (i = 1; i <= n; ++i) if (state[sorted[i]] == 0) visit(sorted[i])
      exit found
    }'
  [ $? = 0 ] || status=1
done

[ $status = 0 ] && echo "layers: every include and library link runs one way, no ring of includes"
exit $status
