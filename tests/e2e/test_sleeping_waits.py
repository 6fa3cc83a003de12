"""The game sleeps while it waits: its context switches, read from /proc over
a few seconds, stay near zero at an untimed wait and near one a second while a
countdown runs."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, reach_study_countdown, run  # noqa: E402

SECONDS_MEASURED = 3.0


def context_switches(pid):
    """Voluntary plus involuntary context switches of the process so far."""
    total = 0
    with open(f"/proc/{pid}/status") as file:
        for line in file:
            if line.startswith(("voluntary_ctxt_switches:", "nonvoluntary_ctxt_switches:")):
                total += int(line.split()[1])
    return total


def wake_ups_a_second(game):
    pid = game.pid()
    before = context_switches(pid)
    time.sleep(SECONDS_MEASURED)
    after = context_switches(pid)
    return (after - before) / SECONDS_MEASURED


def at_title_page(game):
    game.wait_for("(Strike any key to continue.)")


def at_a_setup_question(game):
    drive(game, until="How many players?")


def in_a_name_being_typed(game):
    drive(game, until="The order of play will be determined at random.", players=("Ann", "Bob"))
    game.type("Bo")
    game.wait_for("Bo")


def at_an_untimed_board_prompt(game):
    drive(game, until="Save, Delete, Win, sAve-to-win", players=("Ann", "Bob"))


def in_the_study_countdown(game):
    reach_study_countdown(game)


def in_a_move_countdown(game):
    in_the_study_countdown(game)
    game.type(" ")
    game.wait_for("Save, Delete, Win, sAve-to-win")


# Where the game waits, and the most wake-ups a second allowed there.
CASES = [
    (at_title_page, 1.0),
    (at_a_setup_question, 1.0),
    (in_a_name_being_typed, 1.0),
    (at_an_untimed_board_prompt, 1.0),
    (in_the_study_countdown, 3.0),
    (in_a_move_countdown, 3.0),
]


def test_waits_sleep_in_the_kernel(arguments):
    for place, most in CASES:
        with Game(arguments) as game:
            place(game)
            game.settle()
            rate = wake_ups_a_second(game)
            print(f"  {place.__name__}: {rate:.1f} wake-ups a second", flush=True)
            check(rate <= most, f"{place.__name__}: {rate:.1f} wake-ups a second, "
                  f"more than {most}", game)
            check(not game.exited(), f"{place.__name__}: the game ended", game)


def test_a_countdown_still_steps_and_a_key_still_ends_it(arguments):
    with Game(arguments) as game:
        in_a_move_countdown(game)
        first = game.capture().row(24)
        time.sleep(2.2)
        later = game.capture().row(24)
        check(first != later, f"the time left did not step: {first!r}", game)
        started = time.monotonic()
        game.type("r")
        game.wait_for("you've elected to resign.  Please confirm: Y or N.", timeout=2.0)
        check(time.monotonic() - started < 1.0, "the key did not end the countdown promptly", game)


if __name__ == "__main__":
    run([test_waits_sleep_in_the_kernel, test_a_countdown_still_steps_and_a_key_still_ends_it])
