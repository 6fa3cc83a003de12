"""A whole game in a real terminal ends with its final board readable and the
terminal as it was."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402


def test_game_over_board_stays_readable(arguments):
    with Game(arguments) as game:
        game.wait_for("(Strike any key to continue.)")
        check(game.pane_flag("alternate_on") == "1", "the game does not use the full screen")
        drive(game, players=("Ann", "Bob"))
        status = game.wait_exit()
        screen = game.end_screen()
        check(status == 0, f"exit status {status}, not 0", game)
        check("LETTER LOCKUP" in screen and "Ann" in screen and "Bob" in screen,
              "the final board is not readable after the end", game)
        check(screen.last_line() == "Game over; thank you.",
              "\"Game over; thank you.\" is not the last line readable after the end", game)
        game.check_terminal_restored()


if __name__ == "__main__":
    run([test_game_over_board_stays_readable])
