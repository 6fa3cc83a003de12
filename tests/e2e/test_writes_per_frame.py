"""Each frame reaches the terminal in one write or very few (counted by
strace), a full repaint after a resize included, so a slow link never shows a
board half drawn."""

import argparse
import os
import re
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

# A full screen fits ncurses' output buffer about twice; a small change once.
MOST_FOR_A_CHANGE = 1
MOST_FOR_A_REPAINT = 3


# A line of the log, after the process number -f puts first.
WRITE_TO_THE_TERMINAL = re.compile(r"(\d+ +)?write\(1,")


class TracedGame:
    """The game run under `strace -e trace=write`, its writes to the terminal
    counted from the log."""

    def __init__(self, arguments):
        check(shutil.which("strace") is not None, "strace is needed: apt-get install strace")
        self.directory = tempfile.mkdtemp(prefix="lockup-writes-")
        self.log = os.path.join(self.directory, "writes.log")
        binary = os.path.abspath(os.path.join(arguments.build_dir, "letter-lockup"))
        wrapper = os.path.join(self.directory, "letter-lockup")
        with open(wrapper, "w") as file:
            # With --seccomp-bpf (which needs -f) only the writes stop the game
            # for strace, so a traced game runs at nearly its own speed.
            file.write(f"#!/bin/sh\nexec strace -qq -f --seccomp-bpf -e trace=write "
                       f"-o '{self.log}' '{binary}'\n")
        os.chmod(wrapper, 0o755)
        self.arguments = argparse.Namespace(build_dir=self.directory,
                                            source_dir=arguments.source_dir)

    def writes(self):
        with open(self.log) as file:
            return sum(1 for line in file if WRITE_TO_THE_TERMINAL.match(line))

    def close(self):
        shutil.rmtree(self.directory, ignore_errors=True)


def writes_for(traced, game, action):
    before = traced.writes()
    action()
    time.sleep(0.5)
    game.settle()
    return traced.writes() - before


def test_a_frame_is_one_write_or_very_few(arguments):
    if "ASAN_OPTIONS" in os.environ:  # LeakSanitizer cannot work in a traced process
        os.environ["ASAN_OPTIONS"] += ":detect_leaks=0"
    traced = TracedGame(arguments)
    try:
        with Game(traced.arguments) as game:
            drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
            time.sleep(0.3)
            count = writes_for(traced, game, lambda: game.type("d"))
            check(count <= MOST_FOR_A_CHANGE, f"a changed board took {count} writes", game)
            for columns, rows in ((100, 30), (80, 25)):
                count = writes_for(traced, game, lambda: game.resize(columns, rows))
                check(count <= MOST_FOR_A_REPAINT,
                      f"the repaint at {columns}x{rows} took {count} writes", game)
            count = writes_for(traced, game, lambda: game.type("a"))
            check(count <= MOST_FOR_A_CHANGE, f"a letter after a resize took {count} writes",
                  game)
            game.key("C-c")
            check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)
    finally:
        traced.close()


def test_the_title_pages_and_each_setup_answer_are_one_write(arguments):
    if "ASAN_OPTIONS" in os.environ:
        os.environ["ASAN_OPTIONS"] += ":detect_leaks=0"
    traced = TracedGame(arguments)
    try:
        with Game(traced.arguments) as game:
            game.wait_for("(Strike any key to continue.)")
            time.sleep(0.3)
            count = writes_for(traced, game, lambda: game.type(" "))
            check(count == 1, f"the credits page took {count} writes", game)
            game.wait_for("version 1.0")
            count = writes_for(traced, game, lambda: game.type(" "))
            check(count == 1, f"leaving the title pages took {count} writes", game)
            game.wait_for("Does your display have true color")
            for answer, question in (("c", "How many players?"), ("x", "Sorry"),
                                     ("2", "How many of them will the computer play")):
                count = writes_for(traced, game, lambda: game.type(answer))
                check(question in game.capture(), f"{answer!r} was not answered", game)
                check(count == 1, f"the answer {answer!r} took {count} writes", game)
            game.key("C-c")
            check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)
    finally:
        traced.close()


if __name__ == "__main__":
    run([test_a_frame_is_one_write_or_very_few,
         test_the_title_pages_and_each_setup_answer_are_one_write])
