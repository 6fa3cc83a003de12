"""Keys in a real terminal: keys that are not characters are not keys, Enter
is one, a letter of another script is one, and a typed name can be edited with
Backspace."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402


def test_only_character_keys_leave_a_page(arguments):
    with Game(arguments) as game:
        game.wait_for("(Strike any key to continue.)")
        game.key("Up", "F1", "Home", "PageDown", "F12")
        time.sleep(0.3)
        check("Quarry Hill Puzzles (TM) presents" in game.settle(),
              "a cursor or function key was taken for a key", game)
        game.key("Enter")
        game.wait_for("version 1.0")


def test_names_are_edited_as_typed(arguments):
    with Game(arguments) as game:
        drive(game, until="The order of play will be determined at random.",
              players=("Ann", "Bob"))
        game.type("Anx")
        game.key("BSpace")
        game.type("n\rJ\u00f6rgx")
        game.key("BSpace", "Left", "F3")
        game.type("\r")
        screen = drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
        names = sorted(screen.row(3).split())
        check(names == ["Ann", "J\u00f6rg"], f"the board names {names}", game)
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


def test_a_letter_of_another_script_is_a_wrong_move_key(arguments):
    with Game(arguments) as game:
        drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
        game.type("\u00e9")
        screen = game.wait_for("but error on response. Do S, D, W, A, E, or R.")
        check("Sorry, " in screen.row(24), f"row 24 is {screen.row(24)!r}", game)
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


if __name__ == "__main__":
    run([test_only_character_keys_leave_a_page, test_names_are_edited_as_typed,
         test_a_letter_of_another_script_is_a_wrong_move_key])
