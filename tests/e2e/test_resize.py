"""A window made smaller and larger again does not break the game: it goes on,
and once the window is big enough the screen is drawn whole again."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

STRIKE = "(Strike any key to continue.)"
MOVE_PROMPT = "Save, Delete, Win, sAve-to-win"


def shrink_and_grow(game):
    for columns, rows in ((60, 20), (30, 10), (100, 30)):
        game.resize(columns, rows)
        time.sleep(0.2)
        check(not game.exited(), f"the game ended when the window became {columns}x{rows}", game)


def test_title_page_survives_and_redraws(arguments):
    with Game(arguments) as game:
        game.wait_for(STRIKE)
        shrink_and_grow(game)
        screen = game.settle()
        check(screen.find("Quarry Hill Puzzles (TM) presents") == (6, 20)
              and screen.find("LETTER LOCKUP (TM)") == (15, 28) and screen.find(STRIKE) == (25, 51),
              "the title page is not whole again in the larger window", game)
        game.resize(80, 25)
        game.type(" ")
        screen = game.wait_for("version 1.0")
        check(screen.find("LETTER LOCKUP (TM) version 1.0") == (7, 25),
              "the next page is not drawn whole", game)


def test_board_survives_and_game_goes_on(arguments):
    with Game(arguments) as game:
        drive(game, until=MOVE_PROMPT, players=("Ann", "Bob"))
        shrink_and_grow(game)
        game.resize(80, 25)
        screen = game.settle()
        check(screen.find("LETTER LOCKUP") == (1, 29) and screen.row(24).endswith("or Resign.")
              and screen.find("Bob") is not None,
              "the board is not whole again", game)
        drive(game, players=("Ann", "Bob"))
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)
        check("Game over; thank you." in game.end_screen(), "the game did not end normally", game)
        game.check_terminal_restored(last_line_drawn=True)


if __name__ == "__main__":
    run([test_title_page_survives_and_redraws, test_board_survives_and_game_goes_on])
