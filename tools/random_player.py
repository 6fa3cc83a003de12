#!/usr/bin/env python3
"""A random legal player for lockup-arena (tools/ARENA_PROTOCOL.md).

It saves or deletes a random word of the list that nobody has saved or
deleted yet, never claims, and resigns when the arena sends its move back
with nothing left to try. Seeded by its first argument, if given.
"""
import random
import sys


def main():
    rng = random.Random(sys.argv[1] if len(sys.argv) > 1 else None)
    words, used, refused = [], set(), set()
    for line in sys.stdin:
        request = line.split()
        if not request:
            continue
        kind = request[0]
        if kind == "lockup-arena":
            answer = "lockup-player 1"
        elif kind == "list":
            with open(line[len("list "):].rstrip("\n")) as listed:
                words = [word.strip() for word in listed if word.strip()]
            continue
        elif kind in ("start", "saved", "deleted", "target"):
            used.add(request[-1])
            refused.clear()
            continue
        elif kind == "refused":
            refused.add(last)
            continue
        elif kind == "move":
            open_words = [w for w in words if w not in used]
            moves = [(m, w) for m in ("save", "delete") for w in open_words]
            moves = [m for m in moves if m not in refused]
            if not moves:
                answer = "resign"
            else:
                last = rng.choice(moves)
                answer = " ".join(last)
        elif kind == "end":
            return
        else:
            continue
        print(answer, flush=True)


if __name__ == "__main__":
    main()
