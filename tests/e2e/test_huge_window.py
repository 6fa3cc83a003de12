"""A window far larger than the screen, made so by stty as a remote client's
window-change request can make it, neither crashes the game nor costs it
memory: the board stays in the top left corner and the game goes on."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

PROMPT = "Save, Delete, Win, sAve-to-win"
# The game in a normal window peaks at a few megabytes (tens under the
# sanitizers); a curses screen of 10000 x 10000 takes gigabytes.
MOST_KILOBYTES = 200 * 1024


def check_memory(game, what):
    peak = game.memory_peak_kilobytes()
    check(peak < MOST_KILOBYTES, f"{what}: the game's memory peaked at {peak} kB", game)


def test_a_huge_window_during_the_game(arguments):
    with Game(arguments) as game:
        board = drive(game, until=PROMPT, players=("Ann", "Bob"))
        for rows, columns in ((65535, 65535), (10000, 10000), (30, 65535), (65535, 100)):
            game.set_window_size(rows, columns)
            time.sleep(0.5)
            check(not game.exited(), f"the game ended in a window of {columns} x {rows}", game)
            check_memory(game, f"{columns} x {rows}")
        check(game.settle() == board, "the board did not stay where it was", game)
        game.type("r")
        game.wait_for("you've elected to resign.  Please confirm: Y or N.")
        game.set_window_size(25, 80)
        game.key("C-c")
        status = game.wait_exit()
        check(status == 130, f"Ctrl-C in the huge window: status {status}", game)
        game.check_terminal_restored()


def test_a_game_started_in_a_huge_window(arguments):
    with Game(arguments, window_size=(10000, 10000)) as game:
        screen = game.wait_for("(Strike any key to continue.)")
        check(screen.find("Quarry Hill Puzzles (TM) presents") == (6, 20),
              "the title page is not in the top left corner", game)
        check_memory(game, "started at 10000 x 10000")
        drive(game, until=PROMPT, players=("Ann",))
        game.key("C-c")
        status = game.wait_exit()
        check(status == 130, f"Ctrl-C in the huge window: status {status}", game)
        game.check_terminal_restored()


if __name__ == "__main__":
    run([test_a_huge_window_during_the_game, test_a_game_started_in_a_huge_window])
