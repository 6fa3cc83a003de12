"""Whole games with the real binary in a real terminal: moves typed key by
key, the words marked on the board, a win, the reports and the end."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

GLOBAL_QUESTION = "Want to see globally optimal solutions for all players?  Y or N."


def answer(game, waiting_for, keys, timeout=10.0):
    """Waits until the message line shows the text, then types the keys."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if waiting_for in game.settle().row(24):
            game.type(keys)
            return
        check(not game.exited(), f"the game ended before {waiting_for!r}", game)
        time.sleep(0.05)
    check(False, f"{waiting_for!r} was not shown on the message line within {timeout} s", game)


def column_words(screen, row):
    """The words of a board row, left to right: one per player's column."""
    return [word.strip("\u2190<") for word in screen.row(row).split()]


def test_a_save_a_deletion_and_a_save_to_win(arguments):
    with Game(arguments) as game:
        screen = drive(game, until=": Save, Delete, Win, sAve-to-win, dElete-to-draw,",
                       players=("Ann", "Bob"), word_length="3")
        first, second = screen.row(3).split()
        start = column_words(screen, 5)[0]
        target = column_words(screen, 6)[0]
        other_target = column_words(screen, 6)[1]
        check(screen.row(24).startswith(first + ": Save"), "the first player is not asked", game)
        # Every three-letter puzzle of the fixture lists changes all three
        # letters, so the first player's ladder can be saved one letter at a time.
        on_the_way = [target[0] + start[1:], target[:2] + start[2]]
        taken = {start, target, other_target, *on_the_way}
        deleted = next(word for word in ("ddd", "ccc", "bbb", "aaa", "dcb") if word not in taken)

        # Cursor and function keys are no move letter and no letter of a word.
        game.key("Down", "F5")
        check(game.settle(quiet=0.3).row(24).startswith(first + ": Save"),
              "a cursor key was taken as a move letter", game)
        game.type("s" + on_the_way[0][0])
        game.key("Left", "F1", "Home")
        game.type(on_the_way[0][1:])
        answer(game, f"{first}, you saved the word \"{on_the_way[0]}\".  Please confirm:  Y or N.",
               "y")
        answer(game, second + ": Save", "d" + deleted)
        answer(game, f"{second}, you deleted the word \"{deleted}\".", "y")
        screen = game.wait_for(first + ": Save")
        check(column_words(screen, 7)[0] == on_the_way[0],
              "the saved word is not third in the first player's column", game)
        check(deleted in screen.row(8), "the deleted word is not on the board", game)
        check("\u2190" in screen.row(8) or "<" in screen.row(8),
              "the last move is not marked with the arrow", game)

        game.type("A" + on_the_way[1])
        answer(game, "Please confirm:  Y or N.", "y")
        answer(game, f"{first}, you win!  An optimal solution from the save list is:", " ")
        ladder = " ".join([start, *on_the_way, target])
        answer(game, ladder + "  (Strike any key...)", " ")
        game.wait_for("Solutions still exist for you & one or more other players")
        answer(game, "Want to see optimal solutions given current deletions?  Y or N.", "y")
        answer(game, f"For {first}:  Winning solution optimal given current deletions.", " ")
        answer(game, f"For {second}:  ", " ")
        answer(game, GLOBAL_QUESTION, "y")
        for name in (first, second):
            answer(game, f"For {name}:   Last shown solution is globally optimal.", " ")
        answer(game, "Another game with the same players? Y or N", "n")
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)
        check("Game over; thank you." in game.end_screen(), "no final board", game)


def test_a_one_player_game_ends_when_its_player_resigns(arguments):
    with Game(arguments) as game:
        drive(game, until="Nobody is left in the game.", players=("Ann",), word_length="3")
        screen = drive(game, until=GLOBAL_QUESTION, players=("Ann",), word_length="3")
        check(GLOBAL_QUESTION in screen.row(24), "the global question is not asked", game)
        drive(game, players=("Ann",), word_length="3")
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)
        check("Game over; thank you." in game.end_screen(), "no final board", game)


if __name__ == "__main__":
    run([test_a_save_a_deletion_and_a_save_to_win,
         test_a_one_player_game_ends_when_its_player_resigns])
