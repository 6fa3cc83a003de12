"""Where the game cannot have its 80 x 25 screen it says what it needs and
what it found, stops with status 1 and leaves the terminal as it was."""

import os
import pty
import subprocess
import sys
import tempfile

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


def test_standard_output_not_a_terminal(arguments):
    # The game's output sent to a file: why it did not start goes where the
    # player sees it, standard error.
    binary = os.path.abspath(os.path.join(arguments.build_dir, "letter-lockup"))
    keyboard, keyboard_side = pty.openpty()
    with tempfile.TemporaryFile() as output:
        result = subprocess.run([binary], stdin=keyboard_side, stdout=output,
                                stderr=subprocess.PIPE, text=True, timeout=30,
                                env=dict(os.environ, TERM="xterm"))
        output.seek(0)
        written = output.read()
    os.close(keyboard)
    os.close(keyboard_side)
    check(result.returncode == 1, f"exit status {result.returncode}, not 1")
    check(result.stderr.split("\n")[:3] ==
          [SORRY, "This game needs a terminal; its standard output is not one.", STOP],
          f"standard error: {result.stderr!r}")
    check(written == b"", f"written to standard output: {written!r}")


def test_terminal_types_that_cannot_place_text(arguments):
    for term, found in (
            ("dumb", "This game needs a terminal that can place text anywhere; \"dumb\" cannot."),
            ("no-such-terminal", "This game needs a full-screen terminal; the type "
             "\"no-such-terminal\" is unknown here or is not one.")):
        check_refused(arguments, found, term=term)


if __name__ == "__main__":
    run([test_window_too_small, test_standard_input_not_a_terminal,
         test_standard_output_not_a_terminal, test_terminal_types_that_cannot_place_text])
