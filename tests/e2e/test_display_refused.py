"""Where the game cannot have its 80 x 25 screen it says what it needs and
what it found, stops with status 1 and leaves the terminal as it was."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, run  # noqa: E402

SORRY = "Sorry, but the program does not recognize your graphics hardware."
STOP = "Stop - Program terminated."


def check_refused(arguments, found, **game_options):
    with Game(arguments, **game_options) as game:
        status = game.wait_exit()
        game.settle()
        lines = [line.rstrip() for line in game.joined_text().split("\n") if line.strip()]
        check(lines[:3] == [SORRY, found, STOP],
              f"expected the probe's three lines with {found!r}", game)
        check(status == 1, f"exit status {status}, not 1", game)
        game.check_terminal_restored()


def test_window_too_small(arguments):
    for columns, rows in ((60, 20), (79, 25), (80, 24)):
        check_refused(arguments,
                      "This game needs a terminal of at least 80 columns and 25 rows; "
                      f"this one has {columns} x {rows}.",
                      columns=columns, rows=rows)


def test_standard_input_not_a_terminal(arguments):
    check_refused(arguments, "This game needs a terminal; its standard input is not one.",
                  stdin="/dev/null")


def test_terminal_types_that_cannot_place_text(arguments):
    for term, found in (
            ("dumb", "This game needs a terminal that can place text anywhere; \"dumb\" cannot."),
            ("no-such-terminal", "This game needs a full-screen terminal; the type "
             "\"no-such-terminal\" is unknown here or is not one.")):
        check_refused(arguments, found, term=term)


if __name__ == "__main__":
    run([test_window_too_small, test_standard_input_not_a_terminal,
         test_terminal_types_that_cannot_place_text])
