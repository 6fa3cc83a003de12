"""A person against the computer in a real terminal: a hint at the move
prompt, another game with the same players and the match line, then the
first game's record replayed to the board that game ended on."""

import glob
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, replay_to_the_last_move, run  # noqa: E402

PERSON_PROMPT = "Ann: Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign."
ANOTHER_GAME = "Another game with the same players? Y or N"
GRACE = 0.35  # a key wait after a computer's turn drops keys for 0.3 s


def record_of_game(game, number):
    files = glob.glob(os.path.join(game.state_home, "letter-lockup", "games", f"*-{number}.txt"))
    check(len(files) == 1, f"records of game {number}: {files}", game)
    return files[0]


def play_two_games(game):
    """Ann asks for a hint in the first game and resigns in both; returns
    the hints shown, the match lines and the first game's last board."""
    setup = [
        ("(Strike any key", " "),
        ("Does your display have true color", "c"),
        ("How many players?", "2"),
        ("How many of them will the computer play: 0 or 1?", "1"),
        ("How well should the computer play", "m"),
        ("The order of play will be determined at random.", "Ann\r"),
        ("How many letters in a word", "3"),
        ("Do you want a time limit on moves?", "n"),
        ("Players, begin puzzle study", " "),
        ("Ann, you've elected to resign.  Please confirm: Y or N.", "y"),
        ("Want to see", "n"),
    ]
    hints, matches, seen = [], [], []
    first_board = None
    games_ended = 0
    answered = None
    deadline = time.monotonic() + 90
    while not game.exited() and time.monotonic() < deadline:
        screen = game.settle(quiet=0.1)
        line = screen.row(24)
        if not seen or seen[-1] != line:
            seen.append(line)
        if screen == answered:
            time.sleep(0.05)
            continue
        keys = None
        if line == PERSON_PROMPT:
            keys = "?" if games_ended == 0 and not hints else "r"
        elif line.startswith("Hint: "):
            hints.append(line)
            keys = " "
        elif line.startswith("Match: "):
            matches.append(line)
            keys = " "
        elif line == ANOTHER_GAME:
            games_ended += 1
            if games_ended == 1:
                first_board = screen.text().splitlines()[:22]
            keys = "y" if games_ended == 1 else "n"
        else:
            keys = next((keys for text, keys in setup if text in screen.last_line()), None)
        if keys is None:
            time.sleep(0.05)
            continue
        time.sleep(GRACE)
        game.type(keys)
        answered = screen
    check(game.wait_exit() == 0, "the run did not end with status 0", game)
    check(not any(line.startswith("Sorry, Ann") for line in seen),
          f"'?' was taken as a wrong key: {seen}", game)
    return hints, matches, first_board


def test_a_hint_another_game_and_a_replay_of_the_first(arguments):
    with Game(arguments, program_arguments=("--seed", "2718")) as game:
        hints, matches, first_board = play_two_games(game)
        check(len(hints) == 1 and re.match(
            r'Hint: (save|delete|save-to-win|delete-to-draw) "[a-z]{3}": .+\.  \(Strike any key\.\.\.\)$'
            r'|Hint: claim the win: .+', hints[0]), f"the hint reads {hints}", game)
        # Ann resigned: the computer, whatever its name, won the first game.
        check(len(matches) == 1 and re.fullmatch(
            r"Match: Ann 0, [^,]+ 1, draws 0\.  \(Strike any key\.\.\.\)", matches[0]),
            f"the match lines are {matches}", game)
        check(first_board is not None, "the first game did not end", game)
        first = record_of_game(game, 1)
        record_of_game(game, 2)
        with open(first) as file:
            lines = file.read().splitlines()
        check(any(re.match(r"move \d+: Ann hint ", line) for line in lines),
              f"the first record holds no hint: {lines}", game)
        replay_to_the_last_move(arguments, first, lines, first_board)


if __name__ == "__main__":
    run([test_a_hint_another_game_and_a_replay_of_the_first])
