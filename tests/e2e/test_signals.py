"""Every signal whose default action would end the game ends it through the
stop routine, at a board prompt: the status is 128 plus the signal's number,
the stop's words are the last line, and the terminal is left as it was.
A fault signal (SIGSEGV and its kind, SIGABRT) ends it as the signal does,
with the terminal given back. SIGTSTP and SIGCONT suspend the game and bring
its board back."""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

PLAYERS = ("Ann", "Bob")
PROMPT = "Save, Delete, Win, sAve-to-win"

TERMINATING = [signal.SIGHUP, signal.SIGINT, signal.SIGQUIT, signal.SIGTERM, signal.SIGUSR1,
               signal.SIGUSR2, signal.SIGALRM, signal.SIGPIPE, signal.SIGVTALRM, signal.SIGPROF,
               signal.SIGXCPU, signal.SIGXFSZ]


def words_for(signal_number):
    if signal_number == signal.SIGINT:
        return "^C"
    return f"Stop - Program terminated by {signal.Signals(signal_number).name}."


def test_every_terminating_signal_goes_through_the_stop(arguments):
    for signal_number in TERMINATING:
        name = signal.Signals(signal_number).name
        with Game(arguments) as game:
            drive(game, until=PROMPT, players=PLAYERS)
            game.send_signal(signal_number)
            status = game.wait_exit()
            screen = game.end_screen()
            check(status == 128 + signal_number, f"{name}: exit status {status}", game)
            check(screen.last_line() == words_for(signal_number),
                  f"{name}: the last line is not {words_for(signal_number)!r}", game)
            check(PROMPT in screen, f"{name}: the last board is not readable", game)
            game.check_terminal_restored()


FAULTS = [signal.SIGSEGV, signal.SIGBUS, signal.SIGFPE, signal.SIGILL, signal.SIGABRT]


def test_a_fault_signal_gives_the_terminal_back_and_ends_as_the_signal(arguments):
    for signal_number in FAULTS:
        name = signal.Signals(signal_number).name
        with Game(arguments) as game:
            drive(game, until=PROMPT, players=PLAYERS)
            game.send_signal(signal_number)
            status = game.wait_exit()
            check(status == 128 + signal_number, f"{name}: exit status {status}", game)
            game.check_terminal_restored()


def process_state(pid):
    with open(f"/proc/{pid}/stat") as file:
        return file.read().rsplit(")", 1)[1].split()[0]


def test_a_suspended_game_leaves_the_full_screen_and_comes_back_drawn(arguments):
    with Game(arguments) as game:
        board = drive(game, until=PROMPT, players=PLAYERS)
        pid = game.pid()
        game.send_signal(signal.SIGTSTP)
        deadline = time.monotonic() + 5.0
        while process_state(pid) != "T":
            check(time.monotonic() < deadline, "SIGTSTP did not stop the game", game)
            time.sleep(0.05)
        check(game.pane_flag("alternate_on") == "0", "a stopped game keeps the full screen",
              game)
        check(game.pane_flag("cursor_flag") == "1", "a stopped game hides the cursor", game)
        game.send_signal(signal.SIGCONT)
        back = game.wait_for(PROMPT)
        check(game.pane_flag("alternate_on") == "1", "the game did not take the screen back",
              game)
        check(back == board, "the board was not drawn again as it was", game)
        game.type("r")
        game.wait_for("you've elected to resign.  Please confirm: Y or N.")
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C after the resume did not stop the game", game)
        game.check_terminal_restored()


if __name__ == "__main__":
    run([test_every_terminating_signal_goes_through_the_stop,
         test_a_fault_signal_gives_the_terminal_back_and_ends_as_the_signal,
         test_a_suspended_game_leaves_the_full_screen_and_comes_back_drawn])
