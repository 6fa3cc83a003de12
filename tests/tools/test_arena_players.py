#!/usr/bin/env python3
"""Outside players in lockup-arena: the example random player plays whole
games through the line protocol; a malformed answer, a crash and a silence
each resign the seat with the reason said; the command is run without a
shell, its words passed as they stand."""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
import time

parser = argparse.ArgumentParser()
parser.add_argument("--arena", required=True)
parser.add_argument("--source-dir", required=True)
options = parser.parse_args()
failures = []
player = os.path.join(options.source_dir, "tests/tools/players/misbehaving_player.py")


def arena(seats, games, *extra):
    command = [options.arena, "--games", str(games), "--letters", "3", "--players", "2",
               "--seats", seats, "--seed", "3", "--jobs", "1", *extra]
    done = subprocess.run(command, capture_output=True, text=True, timeout=240)
    if done.returncode != 0:
        failures.append(f"{seats}: status {done.returncode}: {done.stderr}")
    return done.stdout


def expect(condition, what, output):
    if not condition:
        failures.append(what + "\n" + output)


# The example player through the protocol: every game played out, none of
# its seats resigned by the arena, hard winning the decided games.
random_player = os.path.join(options.source_dir, "tools/random_player.py")
out = arena(f"hard,program:{sys.executable} {random_player} 7", 6)
expect("outside players resigned by the arena: 0\n" in out, "the random player was resigned", out)
seats = re.findall(r"^\d+ +(\w+) +(\d+) +(\d+) +(\d+)", out, re.M)
expect(len(seats) == 2 and seats[1][0] == "program" and
       sum(int(n) for n in seats[1][1:]) == 6, "not six games for the program", out)
expect(len(seats) == 2 and int(seats[0][1]) >= 5, "hard did not beat the random player", out)
turns = re.search(r"turns a game: mean ([\d.]+)", out)
expect(turns and float(turns.group(1)) > 2, "the games ended before the program moved", out)

# Each way of going wrong resigns the seat at its first move, the reason said.
for mode, reason in [("malformed", 'a malformed answer "jump over"'),
                     ("crash", "it exited with status 3"),
                     ("silent", "no answer within 0.5 s")]:
    started = time.monotonic()
    out = arena(f"program:{sys.executable} {player} {mode},medium", 2, "--move-time", "0.5")
    took = time.monotonic() - started
    expect("outside players resigned by the arena: 2\n" in out, f"{mode}: not resigned", out)
    expect(out.count(f"(program:{sys.executable} {player} {mode}) resigned: {reason}") == 2,
           f"{mode}: the reason is not said", out)
    expect(re.search(r"^2 +medium +2 +0 +0", out, re.M), f"{mode}: medium did not win", out)
    if mode == "silent":
        expect(took < 20, f"silent: the arena waited {took:.1f} s", out)

# What a program is told: the handshake and the setup, then every ruling
# as it happens, its own refused moves among them, and the end.
with tempfile.TemporaryDirectory() as scratch:
    heard = os.path.join(scratch, "heard.txt")
    arena(f"hard,program:{sys.executable} {player} record {heard}", 1)
    with open(heard) as got:
        lines = got.read().splitlines()
    setup = [re.sub(r"[a-z]{3}$", "W", line) if line.startswith(("start", "target")) else line
             for line in lines[:11]]
    expect(setup[0] == "lockup-arena 1" and lines[1].startswith("list /") and
           lines[1].endswith("/words.3le") and
           setup[2:] == ["letters 3", "players 2", "you 2", "seat 1 hard", "seat 2 program",
                         "start W", "target 1 W", "target 2 W", "begin"],
           "the setup lines are not as the protocol has them", "\n".join(lines))
    asks = [k for k, line in enumerate(lines) if line == "move"]
    expect(asks and all(lines[k + 1] == "lost 2" for k in asks if k + 1 < len(lines)),
           "a refused word was not told as a lost turn", "\n".join(lines))
    expect(any(line.startswith("saved 1 ") for line in lines),
           "the other player's saves were not told", "\n".join(lines))
    expect(lines[-1] == "end 1", "the end was not told", "\n".join(lines))

# No shell: blanks split the words, and nothing else in them is read.
with tempfile.TemporaryDirectory() as scratch:
    written = os.path.join(scratch, "argv.json")
    arena(f"program:{sys.executable} {player} argv {written} $HOME a;b * `x`,medium", 1)
    with open(written) as got:
        expect(json.load(got) == ["argv", written, "$HOME", "a;b", "*", "`x`"],
               "the words were not passed as they stand", "")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
