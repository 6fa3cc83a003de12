"""A pasted flood of keys: the keys waiting at once are answered one by one but
the screen is drawn once they are all answered, and a Ctrl-C behind them ends
the run at once."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402
from test_writes_per_frame import TracedGame  # noqa: E402

PROMPT = "Save, Delete, Win, sAve-to-win"
MEGABYTE = 1 << 20
# From the paste to the end of the game; before, 16 KB took 9.8 s.
MOST_SECONDS_TO_STOP = 0.2
# 64 KB of wrong answers, once three writes and 1.3 ms a key (86 s).
FLOOD = 64 * 1024
MOST_SECONDS_TO_ANSWER = 10.0
MOST_WRITES_FOR_THE_FLOOD = 20


def paste(game, data):
    path = os.path.join(game.directory, "paste")
    with open(path, "wb") as file:
        file.write(data)
    game.tmux_command("load-buffer", path)
    started = time.monotonic()
    game.tmux_command("paste-buffer", "-d", "-r", "-t", "e2e")
    return started


def running(pid):
    """Whether the process is there and not yet a zombie (it may go at any moment)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().split()[2] != "Z"
    except FileNotFoundError:
        return False


def wait_until_gone(game, pid, started, timeout=30.0):
    while running(pid):
        check(time.monotonic() - started < timeout, "the game did not end", game)
        time.sleep(0.002)
    return time.monotonic() - started


def test_ctrl_c_behind_a_megabyte_of_paste_ends_the_run_at_once(arguments):
    for question, players in (("How many players?", ("Ann",)), (PROMPT, ("Ann", "Bob"))):
        with Game(arguments) as game:
            drive(game, until=question, players=players)
            pid = game.pid()
            started = paste(game, b"x" * MEGABYTE + b"\x03")
            seconds = wait_until_gone(game, pid, started)
            check(seconds < MOST_SECONDS_TO_STOP,
                  f"at {question!r} Ctrl-C behind 1 MB took {seconds:.2f} s", game)
            check(game.wait_exit() == 130, "the Ctrl-C did not end the run as Ctrl-C", game)
            game.check_terminal_restored()



def test_a_flood_of_wrong_answers_is_answered_and_drawn_once(arguments):
    if "ASAN_OPTIONS" in os.environ:  # LeakSanitizer cannot work in a traced process
        os.environ["ASAN_OPTIONS"] += ":detect_leaks=0"
    traced = TracedGame(arguments)
    try:
        with Game(traced.arguments) as game:
            drive(game, until="How many players?")
            time.sleep(0.3)
            before = traced.writes()
            started = paste(game, b"x" * FLOOD + b"2")
            screen = game.wait_for("How many of them will the computer play",
                                   timeout=MOST_SECONDS_TO_ANSWER)
            seconds = time.monotonic() - started
            writes = traced.writes() - before
            check(writes <= MOST_WRITES_FOR_THE_FLOOD,
                  f"64 KB of wrong answers took {writes} writes", game)
            rows = [screen.row(row) for row in range(1, 26)]
            check("x" in rows and "Sorry; again, please." in rows,
                  "the wrong answers were not answered", game)
            print(f"64 KB answered in {seconds:.2f} s, {writes} writes")
            game.key("C-c")
            check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)
    finally:
        traced.close()


if __name__ == "__main__":
    run([test_ctrl_c_behind_a_megabyte_of_paste_ends_the_run_at_once,
         test_a_flood_of_wrong_answers_is_answered_and_drawn_once])
