"""One person against one computer in a real terminal, to the end: the
computer's moves are shown step by step at their pace, a key struck during
its turn is no move, the people answer the end-of-game questions, and the
game ends with exit status 0. A key wait after a computer's turn drops the
keys struck in its first 0.3 s, so the person's answers wait that long."""

import itertools
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, lines_after_the_end, run  # noqa: E402

PERSON_PROMPT = "Ann: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign."
COMPUTER_PROMPT = "Computer: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign."
# Screens that may be the first key wait after a computer's turn.
AFTER_COMPUTER = (PERSON_PROMPT, "(Strike any key...)", "Want to see")
GRACE = 0.35  # seconds: a little more than the game's 0.3 s


# The answers that seat Ann against an easy computer at three letters, and
# confirm her saves.
AGAINST_AN_EASY_COMPUTER = [
    ("(Strike any key", " "),
    ("Does your display have true color", "c"),
    ("How many players?", "2"),
    ("How many of them will the computer play: 0 or 1?", "1"),
    ("How well should the computer play: Easy, Medium or Hard? E, M or H", "e"),
    ("The order of play will be determined at random.", "Ann\r"),
    ("How many letters in a word", "3"),
    ("Do you want a time limit on moves?", "n"),
    ("Players, begin puzzle study", " "),
    ("Ann, you saved the word", "y"),
]


def words_on_board(screen):
    return set(word.strip("\u2190<") for row in range(5, 23) for word in screen.row(row).split())


def test_a_person_against_the_computer(arguments):
    with Game(arguments, program_arguments=("--seed", "4242")) as game:
        rules = AGAINST_AN_EASY_COMPUTER + [
            ("Want to see", "n"),
            ("Another game with the same players? Y or N", "n"),
        ]
        # Ann saves words off every ladder, one a turn, and never claims: the
        # computer wins.
        spare_words = ("".join(letters) for letters in itertools.product("dcba", repeat=3))
        seen = []
        struck_during_computer_turn = False
        deadline = time.monotonic() + 90
        answered = None
        while not game.exited() and time.monotonic() < deadline:
            screen = game.settle(quiet=0.1)
            line = screen.row(24)
            if not seen or seen[-1] != line:
                seen.append(line)
            if line == COMPUTER_PROMPT and not struck_during_computer_turn:
                game.type("s")  # no move of Ann's, and no move of the computer's
                struck_during_computer_turn = True
                continue
            if screen == answered:
                time.sleep(0.05)
                continue
            if any(text in line for text in AFTER_COMPUTER):
                time.sleep(GRACE)
            if line == PERSON_PROMPT:
                on_board = words_on_board(screen)
                word = next(word for word in spare_words if word not in on_board)
                game.type("s" + word)
                answered = screen
                continue
            last = screen.last_line()
            keys = next((keys for text, keys in rules if text in last), None)
            if keys is not None:
                game.type(keys)
                answered = screen
            else:
                time.sleep(0.05)
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)
        check("Game over; thank you." in game.end_screen(), "no final board", game)
        check(COMPUTER_PROMPT in seen, "the computer's prompt was not shown", game)
        check(any(line.startswith("Computer, you ") and "Please confirm:  Y or N." in line
                  for line in seen),
              f"no confirmation of a move of the computer's was shown: {seen}", game)
        check(any(line.startswith("Computer, you win!") or
                  line.startswith("Computer, you are the only one left") for line in seen),
              f"the computer did not win: {seen}", game)
        check(not any(line.startswith("Sorry, Ann") or line.startswith("Ann, please type")
                      for line in seen),
              f"a key struck during the computer's turn was taken as Ann's: {seen}", game)
        check(any(line.startswith("Want to see") for line in seen),
              "the end-of-game questions were not asked", game)


def test_a_hasty_second_key_after_the_computers_turn_is_no_move(arguments):
    """The first key at the computer's turn hurries it; a second struck 0.15 s
    later would be Ann's delete if it counted. It does not: Ann's prompt
    stays, and her own key after the grace is her move."""
    with Game(arguments, program_arguments=("--seed", "4242")) as game:
        rules = AGAINST_AN_EASY_COMPUTER + [
        ]
        deadline = time.monotonic() + 30
        answered = None
        hurried = False
        while not hurried and time.monotonic() < deadline:
            check(not game.exited(), "the game ended before the computer's turn", game)
            screen = game.settle(quiet=0.1)
            if screen.row(24) == COMPUTER_PROMPT:
                game.type("s")
                time.sleep(0.15)
                game.type("d")
                hurried = True
            elif screen.row(24) == PERSON_PROMPT and screen != answered:
                time.sleep(GRACE)
                game.type("sddd")  # Ann saves a word off every ladder
                answered = screen
            else:
                keys = next((keys for text, keys in rules if text in screen.last_line()), None)
                if keys is not None and screen != answered:
                    game.type(keys)
                    answered = screen
        check(hurried, "the computer's turn was not shown", game)
        screen = game.settle(quiet=0.6)
        check(screen.row(24) == PERSON_PROMPT,
              f"after the computer's turn the board shows {screen.row(24)!r}", game)
        game.type("r")
        game.wait_for("Ann, you've elected to resign.  Please confirm: Y or N.")
        game.type("y")
        game.wait_for("(Strike any key...)")
        time.sleep(GRACE)
        game.type(" ")
        game.wait_for("Want to see")
        game.type("nnn")
        game.wait_for("Another game with the same players? Y or N")
        game.type("n")
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)


def start_watching(game, seats="2"):
    """Answers the questions of a game to watch (two computers unless told,
    three letters); returns the first board a computer moves on."""
    rules = [
        ("(Strike any key to continue.)", " "),
        ("Does your display have true color", "c"),
        ("How many computer players: 2 to 9?", seats),
        ("How many letters in a word", "3"),
    ]
    deadline = time.monotonic() + 20
    answered = None
    while time.monotonic() < deadline:
        screen = game.settle(quiet=0.1)
        if "Save, Delete, Win, sAve-to-win," in screen.row(24):  # any count of players
            return screen
        check(not game.exited(), "the game ended before the computers played", game)
        keys = next((keys for text, keys in rules if text in screen.last_line()), None)
        if keys is not None and screen != answered:
            game.type(keys)
            answered = screen
        time.sleep(0.05)
    check(False, "no computer's turn was shown", game)


def test_a_watched_game_plays_itself_to_the_end(arguments):
    with Game(arguments, program_arguments=("--watch", "--seed", "2718")) as game:
        screen = start_watching(game)
        names = screen.row(3).split()
        check(sorted(names) == ["Hard", "Medium"], f"the board names {names}", game)
        seen = set()
        last_prompt = None
        deadline = time.monotonic() + 90
        while not game.exited() and time.monotonic() < deadline:
            line = game.capture().row(24)
            seen.add(line)
            if ": Save, Delete, Win, sAve-to-win, dElete-to-draw," in line and line != last_prompt:
                game.type("x")  # skips the pauses of this turn; never a move
                last_prompt = line
            time.sleep(0.05)
        status = game.wait_exit()
        check(status == 0, f"exit status {status}, not 0", game)
        end = game.end_screen()
        check("Game over; thank you." in end, "no final board", game)
        lines = lines_after_the_end(end)
        check(lines[-2:-1] == ["To play this deal again: letter-lockup --seed 2718 --watch"],
              f"the lines after the end are {lines[-2:]!r}", game)
        check(lines[-1].startswith("This game's record: " + game.state_home),
              f"the last line is {lines[-1]!r}", game)
        check(any(line.startswith("Want to see") for line in seen),
              "the end-of-game questions were not shown", game)
        check(not any(line.startswith("Sorry") or "error on response" in line for line in seen),
              f"a key struck was taken as a move: {sorted(seen)}", game)


def test_nine_watched_seats_show_nine_names(arguments):
    """Three seats of each strength: every name whole over its column."""
    with Game(arguments, program_arguments=("--watch", "--seed", "2718")) as game:
        screen = start_watching(game, "9")
        row = screen.row(3)
        names = [row[4 + 8 * k:12 + 8 * k].strip() for k in range(9)]
        expected = {f"{word} {number}" for word in ("Hard", "Med", "Easy") for number in (1, 2, 3)}
        check(set(names) == expected, f"the board names {names}", game)
        game.key("C-c")
        status = game.wait_exit()
        check(status == 130, f"exit status {status}, not 130", game)


def test_ctrl_c_ends_a_watched_game(arguments):
    with Game(arguments, program_arguments=("--watch",)) as game:
        start_watching(game)
        game.key("C-c")
        status = game.wait_exit()
        check(status == 130, f"exit status {status}, not 130", game)
        game.check_terminal_restored()


if __name__ == "__main__":
    run([test_a_person_against_the_computer,
         test_a_hasty_second_key_after_the_computers_turn_is_no_move,
         test_a_watched_game_plays_itself_to_the_end, test_nine_watched_seats_show_nine_names,
         test_ctrl_c_ends_a_watched_game])
