#!/usr/bin/env python3
"""An outside player that goes wrong on purpose at its first move, for the
arena's tests: `malformed` answers nonsense, `crash` exits with status 3,
`silent` never answers, `argv FILE` writes its arguments to FILE and
resigns, `record FILE` writes every line it is sent to FILE and answers
each move with a word that is not in the list."""
import json
import sys
import time

mode = sys.argv[1]
if mode == "argv":
    with open(sys.argv[2], "w") as out:
        json.dump(sys.argv[1:], out)
record = open(sys.argv[2], "w") if mode == "record" else None
for line in sys.stdin:
    if record:
        record.write(line)
        record.flush()
    if line.startswith("lockup-arena"):
        print("lockup-player 1", flush=True)
    elif line.strip() == "move":
        if mode == "malformed":
            print("jump over", flush=True)
        elif mode == "crash":
            sys.exit(3)
        elif mode == "silent":
            time.sleep(60)
        elif mode == "record":
            print("delete zzz", flush=True)
        else:
            print("resign", flush=True)
