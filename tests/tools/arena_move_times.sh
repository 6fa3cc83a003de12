#!/bin/sh
# Timing every computer move must not change a game: the arena's figures
# with --move-times are the same as without, and the times are reported.
arena=$1
set -e
plain=$("$arena" --games 16 --letters 4 --players 3 --seats hard,medium,easy --seed 9 --jobs 2)
timed=$("$arena" --games 16 --letters 4 --players 3 --seats hard,medium,easy --seed 9 --jobs 2 \
  --move-times)
echo "$timed"
[ "$plain" = "$(echo "$timed" | grep -v '^thinking, ')" ] || { echo "figures differ:"; echo "$plain"; exit 1; }
for strength in easy medium hard; do
  echo "$timed" | grep -q "^thinking, $strength: [1-9][0-9]* moves, median" ||
    { echo "no times for $strength"; exit 1; }
done
