#!/bin/sh
# Makes data/words.3le, data/words.4le and data/words.5le, and data/COPYING.scowl.
#
# A list of level LEVEL holds every word of scowl's english-words.K and
# american-words.K for every level K up to LEVEL that is all letters a to z
# and of the right length, sorted by byte value, each once, less the words of
# the English list of the naughty-words package (with their endings -s, -es,
# -ed, -ing) and those of tools/offensive-words-extra.txt: puzzle words are
# dealt at random and shown to everybody.
#
# Needs Debian's scowl package (apt-get install scowl) and npm. The same
# inputs always give the same files.
set -eu
export LC_ALL=C

LEVEL=50
NAUGHTY_WORDS_VERSION=1.2.0
NAUGHTY_WORDS_SHA256=c34b05e10a97ec7b9e0c3dd91d09888187c0f08d0812eaea79679795585b217e

tools_dir=$(CDPATH= cd -- "$(dirname -- "$0")" && pwd)
root=$(dirname -- "$tools_dir")
scowl=/usr/share/dict/scowl
scowl_copyright=/usr/share/doc/scowl/copyright

if [ ! -d "$scowl" ] || [ ! -f "$scowl_copyright" ]; then
  echo "make-word-lists: scowl is missing (apt-get install scowl)" >&2
  exit 1
fi
for tool in npm node sha256sum tar; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "make-word-lists: $tool is missing" >&2
    exit 1
  fi
done

work=$(mktemp -d)
trap 'rm -rf -- "$work"' EXIT INT TERM

# The offensive words, fetched at generation time only and checked against the
# pinned package.
tarball="$work/naughty-words-$NAUGHTY_WORDS_VERSION.tgz"
(cd "$work" && npm pack --silent "naughty-words@$NAUGHTY_WORDS_VERSION" >/dev/null)
if ! echo "$NAUGHTY_WORDS_SHA256  $tarball" | sha256sum -c --status; then
  echo "make-word-lists: naughty-words $NAUGHTY_WORDS_VERSION is not the package pinned here" >&2
  exit 1
fi
tar -xzf "$tarball" -C "$work" package/en.json
node -e 'for (const w of JSON.parse(require("fs").readFileSync(process.argv[1], "utf8")))
           console.log(w.toLowerCase());' "$work/package/en.json" |
  grep -x '[a-z]*' |
  awk '{
    print; print $0 "s"; print $0 "es"; print $0 "ed"; print $0 "ing"
    if ($0 ~ /e$/) { print $0 "d"; print substr($0, 1, length($0) - 1) "ing" }
  }' >"$work/blocked"
grep -v '^#' "$tools_dir/offensive-words-extra.txt" | grep -x '[a-z]*' >>"$work/blocked"
sort -u -o "$work/blocked" "$work/blocked"

# The scowl lists of every level up to LEVEL.
: >"$work/sources"
for file in "$scowl"/english-words.* "$scowl"/american-words.*; do
  level=${file##*.}
  case $level in *[!0-9]* | '') continue ;; esac
  if [ "$level" -le "$LEVEL" ]; then
    echo "$file" >>"$work/sources"
  fi
done
sort -o "$work/sources" "$work/sources"

for length in 3 4 5; do
  # shellcheck disable=SC2046  # the file names hold no blanks
  cat $(cat "$work/sources") | tr -d '\r' | grep -x "[a-z]\{$length\}" | sort -u >"$work/all.$length"
  comm -23 "$work/all.$length" "$work/blocked" >"$root/data/words.${length}le"
  kept=$(wc -l <"$root/data/words.${length}le")
  removed=$(comm -12 "$work/all.$length" "$work/blocked" | wc -l)
  echo "words.${length}le: $kept words ($removed offensive words left out)" >&2
done

{
  echo "The word lists words.3le, words.4le and words.5le in this folder were made by"
  echo "tools/make-word-lists.sh from SCOWL (Spell Checker Oriented Word Lists), level"
  echo "$LEVEL, as packaged by Debian (scowl $(dpkg-query -W -f='${Version}' scowl 2>/dev/null || echo unknown))."
  echo "Its copyright and permission notice follows."
  echo
  cat "$scowl_copyright"
} >"$root/data/COPYING.scowl"
