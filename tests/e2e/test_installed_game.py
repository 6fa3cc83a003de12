"""The installed game: `cmake --install` into a temporary prefix, then the
installed bin/letter-lockup started in tmux from other directories. Without
word lists of its own there it plays with the installed lists; with a list of
the player's own it keeps to the player's directory. The game's exit status
comes through the launcher."""

import os
import shutil
import subprocess
import sys
import tempfile
import types

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

MOVE_PROMPT = "Save, Delete, Win, sAve-to-win"


def cmake_command(build_dir):
    """The cmake that configured the build, else the one on the PATH."""
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_COMMAND:"):
                return line.split("=", 1)[1].strip()
    return "cmake"


def install(arguments, prefix):
    result = subprocess.run(
        [cmake_command(arguments.build_dir), "--install", arguments.build_dir, "--prefix", prefix],
        capture_output=True, text=True, timeout=120)
    check(result.returncode == 0, f"cmake --install failed:\n{result.stdout}{result.stderr}")
    for path in ("bin/letter-lockup", "bin/letter-lockup-ladder", "share/letter-lockup/words.3le",
                 "share/letter-lockup/words.4le", "share/letter-lockup/words.5le",
                 "share/letter-lockup/COPYING.scowl", "share/man/man6/letter-lockup.6",
                 "share/man/man6/letter-lockup-ladder.6", "share/doc/letter-lockup/copyright"):
        check(os.path.isfile(os.path.join(prefix, path)), f"{path} was not installed")


def started_in(scratch, prefix, directory, bin_dir="bin"):
    """Harness arguments whose "game binary" changes to `directory` and runs
    the installed launcher there, by its full path as a shell would."""
    launch = tempfile.mkdtemp(prefix="launch-", dir=scratch)
    script = os.path.join(launch, "letter-lockup")
    with open(script, "w") as file:
        file.write(f"#!/bin/sh\ncd '{directory}' || exit 99\n"
                   f"exec '{os.path.join(prefix, bin_dir, 'letter-lockup')}'\n")
    os.chmod(script, 0o755)
    return types.SimpleNamespace(build_dir=launch, source_dir=None)


def puzzle_words(screen):
    """The start word and the one player's target, from the board."""
    return screen.row(5).strip(), screen.row(6).strip()


def plays_from_an_empty_directory(scratch, prefix, list_file, what, bin_dir="bin"):
    """Starts the installed game from a directory without lists and plays it
    to the end: the puzzle comes from `list_file`, the status is 0 and the
    directory stays empty."""
    with open(list_file) as file:
        words = set(file.read().split())
    empty = tempfile.mkdtemp(prefix="empty-", dir=scratch)
    with Game(started_in(scratch, prefix, empty, bin_dir=bin_dir), word_lists="none") as game:
        game.wait_for("LETTER LOCKUP (TM)")
        screen = drive(game, until=MOVE_PROMPT)
        start, target = puzzle_words(screen)
        check(start in words and target in words,
              f"the puzzle {start} {target} is not from the {what} list", game)
        drive(game)
        status = game.wait_exit()
        check(status == 0, f"exit status {status} at the normal end, not 0", game)
    check(os.listdir(empty) == [], f"the game left files in {empty}: {os.listdir(empty)}")


def four_letter_list_of_own(source_dir):
    """Words of the letters a to d that are not in the shipped list, so a
    puzzle dealt from them can only come from this list."""
    with open(os.path.join(source_dir, "data", "words.4le")) as file:
        shipped = set(file.read().split())
    words = [a + b + c + d for a in "abcd" for b in "abcd" for c in "abcd" for d in "abcd"]
    return [word for word in words if word not in shipped]


def test_installed_game(arguments):
    scratch = tempfile.mkdtemp(prefix="lockup-install-")
    try:
        prefix = os.path.join(scratch, "prefix")
        install(arguments, prefix)

        # A directory without lists: the installed ones are used, to the end.
        plays_from_an_empty_directory(scratch, prefix,
                                      os.path.join(prefix, "share/letter-lockup/words.4le"),
                                      "installed")

        # A directory with a list of the player's own: that one is used.
        own = os.path.join(scratch, "own")
        os.mkdir(own)
        mine = four_letter_list_of_own(arguments.source_dir)
        with open(os.path.join(own, "words.4le"), "w") as file:
            file.write("".join(word + "\n" for word in mine))
        with Game(started_in(scratch, prefix, own), word_lists="none") as game:
            screen = drive(game, until=MOVE_PROMPT)
            start, target = puzzle_words(screen)
            check(start in mine and target in mine,
                  f"the puzzle {start} {target} is not from the player's own list", game)
            game.key("C-c")
            status = game.wait_exit()
            check(status == 130, f"exit status {status} after Ctrl-C, not 130", game)

        # The launcher stays there for any length: no three-letter list, no game.
        with Game(started_in(scratch, prefix, own), word_lists="none") as game:
            drive(game, word_length="3")
            status = game.wait_exit()
            check("Word lists not found in current drive and directory." in game.joined_text(),
                  "the game did not report the missing three-letter list", game)
            check(status == 1, f"exit status {status} for a missing list, not 1", game)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    run([test_installed_game])
