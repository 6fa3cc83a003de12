"""The game's command line from outside: --help and --version print and end,
a wrong argument gets the usage on standard error with status 2, and --seed
deals the same game again, as the text left after a game says."""

import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, lines_after_the_end, run  # noqa: E402

# After the version, as GNU tools print it: the copyright and the licence.
VERSION_NOTICE = ("Copyright (c) 2026 The LETTER LOCKUP developers\n"
                  "License MIT: <https://opensource.org/license/mit>\n"
                  "This is free software: you are free to change and redistribute it.\n"
                  "There is NO WARRANTY, to the extent permitted by law.\n")
REPLAY = re.compile(r"^To play this deal again: letter-lockup --seed (\d+)$")


def run_game(arguments, *program_arguments):
    binary = os.path.join(arguments.build_dir, "letter-lockup")
    with tempfile.TemporaryDirectory() as directory:
        return subprocess.run([binary, *program_arguments], cwd=directory, capture_output=True,
                              text=True, timeout=10, stdin=subprocess.DEVNULL)


def test_help_and_version(arguments):
    result = run_game(arguments, "--help")
    check(result.returncode == 0, f"--help exits with {result.returncode}")
    check(result.stdout.startswith("Usage: letter-lockup [--watch] [--seed N] [--no-record]\n"
                                   "       letter-lockup --replay FILE | --stats\n"
                                   "       letter-lockup --help | --version\n"),
          f"--help does not begin with the usage: {result.stdout!r}")
    for text in ("--watch", "--seed N", "--no-record", "--replay FILE", "--stats", "--daily", "--help", "--version", "words.3le", "Exit status"):
        check(text in result.stdout, f"--help does not mention {text!r}")
    check(result.stderr == "", f"--help writes to standard error: {result.stderr!r}")

    result = run_game(arguments, "--version")
    version = open(os.path.join(arguments.source_dir, "CMakeLists.txt")).read()
    version = re.search(r"project\(letter_lockup VERSION ([0-9.]+)", version).group(1)
    check(result.returncode == 0, f"--version exits with {result.returncode}")
    check(result.stdout == f"letter-lockup {version}\n" + VERSION_NOTICE,
          f"--version prints {result.stdout!r}")
    check(result.stderr == "", f"--version writes to standard error: {result.stderr!r}")


def test_a_failed_write_of_the_help_is_said(arguments):
    binary = os.path.join(arguments.build_dir, "letter-lockup")
    for option, what in (("--help", "help"), ("--version", "version")):
        with open("/dev/full", "w") as full:
            result = subprocess.run([binary, option], stdout=full, stderr=subprocess.PIPE,
                                    text=True, timeout=10, stdin=subprocess.DEVNULL)
        check(result.returncode == 1
              and result.stderr == f"letter-lockup: cannot write the {what}: "
                                   "No space left on device\n",
              f"{option} > /dev/full: {result!r}")


def test_wrong_arguments_get_the_usage(arguments):
    cases = [
        (["--bogus"], "unknown option '--bogus'"),
        (["-h"], "unknown option '-h'"),
        (["words.3le"], "unexpected argument 'words.3le'"),
        (["--seed"], "option '--seed' needs a value"),
        (["--seed", "12x"], "the seed must be a whole number from 0 to 4294967295, not '12x'"),
        (["--seed=4294967296"], "not '4294967296'"),
        (["--version=2"], "option '--version' takes no value"),
        (["--watch=yes"], "option '--watch' takes no value"),
        (["--seed", "5", "extra"], "unexpected argument 'extra'"),
        (["--seed=\x1b[2J"], "not '?[2J'"),  # a control character shown as ?
    ]
    for program_arguments, problem in cases:
        result = run_game(arguments, *program_arguments)
        what = " ".join(program_arguments)
        check(result.returncode == 2, f"{what}: exit status {result.returncode}, not 2")
        check(result.stdout == "", f"{what}: writes to standard output: {result.stdout!r}")
        lines = result.stderr.splitlines()
        check(len(lines) == 5 and lines[0].startswith("letter-lockup: ") and problem in lines[0]
              and lines[1] == "Usage: letter-lockup [--watch] [--seed N] [--no-record]",
              f"{what}: standard error is {result.stderr!r}")


def first_board_and_end(arguments, *program_arguments):
    """Plays a three-player game to its end; returns the board at the first
    move prompt and the line left above the record's name."""
    with Game(arguments, program_arguments=program_arguments) as game:
        screen = drive(game, until=", please Save, Delete, Win, sAve-to-win, or Resign.",
                       players=("Ann", "Bob", "Cid"), word_length="4")
        board = [screen.row(row) for row in range(1, 23)]
        drive(game, players=("Ann", "Bob", "Cid"), word_length="4")
        check(game.wait_exit() == 0, "the game did not end with status 0", game)
        end = game.end_screen()
        check("Game over; thank you." in end, "no final board after the end", game)
        lines = lines_after_the_end(end)
        check(lines[-1].startswith("This game's record: "), "the game's record is not named last",
              game)
        return board, lines[-2]


def test_a_seed_deals_the_same_game_again(arguments):
    board, last = first_board_and_end(arguments, "--seed", "31337")
    check(last == "To play this deal again: letter-lockup --seed 31337",
          f"the last line after the end is {last!r}")
    again, _ = first_board_and_end(arguments, "--seed=31337")
    check(again == board, "the same seed dealt another game:\n" + "\n".join(board) + "\n--\n" +
          "\n".join(again))

    # Without a seed the game names the one it drew, and that one replays it.
    board, last = first_board_and_end(arguments)
    match = REPLAY.match(last)
    check(match is not None, f"the last line after the end is {last!r}")
    again, _ = first_board_and_end(arguments, "--seed", match.group(1))
    check(again == board, "the seed named at the end dealt another game")


if __name__ == "__main__":
    run([test_help_and_version, test_a_failed_write_of_the_help_is_said,
         test_wrong_arguments_get_the_usage,
         test_a_seed_deals_the_same_game_again])
