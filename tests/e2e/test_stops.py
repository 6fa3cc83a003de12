"""Ctrl-C and the signals stop the game at every kind of wait: the last screen
and the stop's words stay readable, the exit status tells why, and the
terminal is left as it was."""

import os
import signal
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

PLAYERS = ("Ann", "Bob")


def at_title_page(game):
    game.wait_for("(Strike any key to continue.)")
    return "Quarry Hill Puzzles (TM) presents"


def while_typing_a_name(game):
    drive(game, until="The order of play will be determined at random.", players=PLAYERS)
    game.type("Bo")
    game.wait_for("Bo")
    return "Bo"


def at_a_move_prompt(game):
    drive(game, until="Save, Delete, Win, sAve-to-win", players=PLAYERS)
    return "Save, Delete, Win, sAve-to-win"


def ctrl_c(game):
    game.key("C-c")


def send(signal_number):
    def action(game):
        game.send_signal(signal_number)
    action.__name__ = signal.Signals(signal_number).name
    return action


CASES = [
    (at_title_page, ctrl_c, "^C", 130),
    (while_typing_a_name, ctrl_c, "^C", 130),
    (at_a_move_prompt, ctrl_c, "^C", 130),
    (at_title_page, send(signal.SIGTERM), "Stop - Program terminated by SIGTERM.", 143),
    (while_typing_a_name, send(signal.SIGHUP), "Stop - Program terminated by SIGHUP.", 129),
    (at_a_move_prompt, send(signal.SIGINT), "^C", 130),
    (at_a_move_prompt, send(signal.SIGTERM), "Stop - Program terminated by SIGTERM.", 143),
]


def test_every_stop_leaves_its_words_and_a_normal_terminal(arguments):
    for place, action, words, expected_status in CASES:
        case = f"{action.__name__} {place.__name__}"
        with Game(arguments) as game:
            still_shown = place(game)
            action(game)
            status = game.wait_exit()
            screen = game.end_screen()
            check(status == expected_status, f"{case}: exit status {status}", game)
            check(screen.last_line() == words, f"{case}: the last line is not {words!r}", game)
            check(still_shown in screen, f"{case}: the last screen is not readable", game)
            game.check_terminal_restored()


if __name__ == "__main__":
    run([test_every_stop_leaves_its_words_and_a_normal_terminal])
