"""A terminal that goes away under the game (the window closed, the link
dropped) ends the run as SIGHUP does: status 129, and no process left behind,
wherever the game was waiting."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, reach_study_countdown, run  # noqa: E402

PLAYERS = ("Ann", "Bob")


def at_title_page(game):
    game.wait_for("(Strike any key to continue.)")


def at_a_setup_question(game):
    drive(game, until="How many players?")


def in_a_name_being_typed(game):
    drive(game, until="The order of play will be determined at random.", players=PLAYERS)
    game.type("Bo")
    game.wait_for("Bo")


def at_a_board_prompt(game):
    drive(game, until="Save, Delete, Win, sAve-to-win", players=PLAYERS)


def in_a_move_countdown(game):
    reach_study_countdown(game, players=PLAYERS)
    game.type(" ")
    game.wait_for("Save, Delete, Win, sAve-to-win")


def process_gone(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return True
    return False


PLACES = [at_title_page, at_a_setup_question, in_a_name_being_typed, at_a_board_prompt,
          in_a_move_countdown]


def test_a_closed_terminal_ends_the_game_as_a_hangup(arguments):
    for place in PLACES:
        for how in ("server", "pane"):
            case = f"{place.__name__}, tmux {how} killed"
            with Game(arguments, outlive_terminal=True) as game:
                place(game)
                pid = game.pid()
                started = time.monotonic()
                game.kill_terminal(how)
                status = game.kept_status(what=case)
                check(status == 129, f"{case}: exit status {status}, not 129")
                check(time.monotonic() - started < 2.0, f"{case}: the game took long to end")
                check(process_gone(pid), f"{case}: the game's process is still there")


if __name__ == "__main__":
    run([test_a_closed_terminal_ends_the_game_as_a_hangup])
