"""Pasted escape sequences and malformed bytes in a real terminal: a whole
sequence is dropped from a name, and at a one-key question it is no answer at
all; an invalid UTF-8 byte is dropped alone, the rest kept."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

ESC = "\x1b"


def hex_keys(data):
    return ["-H"] + [f"{byte:02x}" for byte in data]


def test_names_keep_what_was_typed_around_sequences_and_bad_bytes(arguments):
    with Game(arguments) as game:
        drive(game, until="The order of play will be determined at random.",
              players=("Ann", "Bob"))
        game.type(f"{ESC}[31mRED {ESC}[0m\r")
        game.key(*hex_keys(b"ab\xffcd"))
        game.type(f"{ESC}]0;title\x07\r")  # a window title behind it leaves no trace
        screen = drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
        names = sorted(screen.row(3).split())
        check(names == ["RED", "abcd"], f"the board names {names}", game)
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


def test_escape_nul_begins_nothing_and_a_string_ends_at_a_pause(arguments):
    with Game(arguments) as game:
        drive(game, until="The order of play will be determined at random.",
              players=("Ann", "Bob"))
        game.key(*hex_keys(b"\x1b\x00Ann\r"))
        game.key(*hex_keys(b"\x1bPLee\r"))  # the string takes Enter with it
        time.sleep(0.3)
        game.type("Bob\r")  # and has ended at the pause
        screen = drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
        names = sorted(screen.row(3).split())
        check(names == ["Ann", "Bob"], f"the board names {names}", game)
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


def test_a_pasted_sequence_is_no_answer_to_a_one_key_question(arguments):
    with Game(arguments) as game:
        before = drive(game, until="How many players?")
        for sequence in (f"{ESC}[31m", f"{ESC}]0;title\x07", f"{ESC}OP", f"{ESC}[1;5A"):
            game.type(sequence)
        time.sleep(0.3)
        check(game.settle() == before, "a pasted sequence was taken as answers", game)
        game.type("20")  # two players, none of them the computer
        game.wait_for("Players, please introduce yourselves")
        text = game.capture().text()
        check("Sorry" not in text, "a pasted sequence brought a \"Sorry\"", game)


def test_a_pasted_sequence_is_no_move_key(arguments):
    with Game(arguments) as game:
        before = drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))
        game.type(f"{ESC}[200~{ESC}[31m{ESC}[201~")
        time.sleep(0.3)
        check(game.settle() == before, "a pasted sequence was taken for move keys", game)
        game.type("r")
        game.wait_for("you've elected to resign.  Please confirm: Y or N.")
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


if __name__ == "__main__":
    run([test_names_keep_what_was_typed_around_sequences_and_bad_bytes,
         test_escape_nul_begins_nothing_and_a_string_ends_at_a_pause,
         test_a_pasted_sequence_is_no_answer_to_a_one_key_question,
         test_a_pasted_sequence_is_no_move_key])
