#!/usr/bin/env python3
"""lockup-arena --paired: every deal played both ways is the same as the
two single runs with the seats one way and the other, and each deal is
counted once, as won both ways, split or with a game nobody won."""
import re
import subprocess
import sys

arena = sys.argv[1]
failures = []


def run(seats, *extra):
    done = subprocess.run([arena, "--games", "16", "--letters", "3", "--players", "2", "--seats",
                           seats, "--seed", "21", "--jobs", "2", *extra],
                          capture_output=True, text=True, timeout=240)
    if done.returncode != 0:
        failures.append(f"{seats} {extra}: status {done.returncode} {done.stderr}")
    return done.stdout


def wins(output):
    return {name: int(won) for name, won in re.findall(r"^\d+ +(\w+) +(\d+) ", output, re.M)}


def count(output, label):
    found = re.search("^  " + re.escape(label) + r".*?: (\d+)", output, re.M)
    return int(found.group(1)) if found else -1


paired = run("hard,easy", "--paired")
one_way, other_way = wins(run("hard,easy")), wins(run("easy,hard"))
both = wins(paired)
for name in ("hard", "easy"):
    if both.get(name) != one_way.get(name, 0) + other_way.get(name, 0):
        failures.append(f"{name}: paired {both.get(name)} wins, single runs {one_way} {other_way}")

parts = [count(paired, "won both ways by seat 1"), count(paired, "won both ways by seat 2"),
         count(paired, "split, the first mover"), count(paired, "split, the second mover"),
         count(paired, "with a game nobody won")]
if min(parts) < 0 or sum(parts) != 16:
    failures.append(f"the deals do not add up to 16: {parts}\n{paired}")
# Without draws, each deal won both ways gives its seat two wins, and each
# split one to each seat.
if parts[4] == 0 and both.get("hard") != 2 * parts[0] + parts[2] + parts[3]:
    failures.append(f"hard's wins do not follow from the deals: {parts}\n{paired}")
decided = re.search(r"decided by strength: (\d+) of 16", paired)
if not decided or int(decided.group(1)) != parts[0] + parts[1]:
    failures.append("decided by strength is not the deals won both ways\n" + paired)

if subprocess.run([arena, "--games", "2", "--players", "3", "--paired"],
                  capture_output=True).returncode != 2:
    failures.append("--paired with three players was not refused")

for failure in failures:
    print("FAILED:", failure)
sys.exit(1 if failures else 0)
