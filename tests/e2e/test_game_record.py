"""Every game leaves its record in $XDG_STATE_HOME/letter-lockup/games/: at its
end, named below the replay line, and when a signal or the terminal's going
away stops it, with the stop's words still the last line."""

import glob
import os
import shutil
import signal
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import (Game, check, drive, lines_after_the_end,  # noqa: E402
                          replay_to_the_last_move, run)

PLAYERS = ("Ann", "Bob")
PROMPT = "Save, Delete, Win, sAve-to-win"


def records(game):
    return sorted(glob.glob(os.path.join(game.state_home, "letter-lockup", "games", "*")))


def record_lines(game):
    files = records(game)
    check(len(files) == 1, f"{len(files)} files in the records' directory: {files}", game)
    with open(files[0]) as file:
        return files[0], file.read().splitlines()


def test_a_finished_game_names_its_record(arguments):
    with Game(arguments, program_arguments=("--seed", "99")) as game:
        drive(game, players=PLAYERS)
        check(game.wait_exit() == 0, "the game did not end normally", game)
        path, lines = record_lines(game)
        end = lines_after_the_end(game.end_screen())
        check(end[-1] == f"This game's record: {path}", f"the end says {end[-1]!r}", game)
        check(lines[0] == "letter-lockup game record 1" and "seed: 99" in lines,
              f"the record begins {lines[:4]}", game)
        check("ended: normal" in lines and any(line.startswith("result: won ") for line in lines),
              "the record does not say how the game ended", game)


def test_a_record_replays_to_the_final_board(arguments):
    # Rows enough to keep the whole final board above the lines after the end.
    with Game(arguments, rows=28, program_arguments=("--seed", "99")) as game:
        drive(game, players=PLAYERS)
        check(game.wait_exit() == 0, "the game did not end normally", game)
        path, lines = record_lines(game)
        final = game.end_screen()
        board = final.text().splitlines()
        top = next(k for k, line in enumerate(board) if "LETTER LOCKUP" in line)
        played = board[top:top + 22]
        kept = tempfile.mkdtemp(prefix="lockup-e2e-record-")
        path = shutil.copy(path, kept)
    try:
        replay_to_the_last_move(arguments, path, lines, played)
    finally:
        shutil.rmtree(kept, ignore_errors=True)


def test_a_stopped_game_is_recorded_as_it_stops(arguments):
    for how, ended in (("SIGTERM", "terminated"), ("hangup", "hangup")):
        with Game(arguments, outlive_terminal=(how == "hangup")) as game:
            drive(game, until=PROMPT, players=PLAYERS)
            if how == "hangup":
                game.kill_terminal("server")
                status = game.kept_status()
            else:
                game.send_signal(signal.SIGTERM)
                status = game.wait_exit()
                last = game.end_screen().last_line()
                check(last == "Stop - Program terminated by SIGTERM.",
                      f"{how}: the last line is {last!r}", game)
            check(status >= 128, f"{how}: exit status {status}", game)
            _, lines = record_lines(game)
            check(f"ended: {ended}" in lines and "result: stopped" in lines,
                  f"{how}: the record says {lines[11:14]}", game)


if __name__ == "__main__":
    run([test_a_finished_game_names_its_record, test_a_record_replays_to_the_final_board,
         test_a_stopped_game_is_recorded_as_it_stops])
