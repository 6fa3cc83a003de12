"""On the real clock the study countdown shows every second once, in order:
its field, read many times a second, never skips a second."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, reach_study_countdown, run  # noqa: E402

SECONDS_WATCHED = 8.0
FIELD = re.compile(r"(\d\d):(\d\d)\)")


def test_the_study_countdown_never_skips_a_second(arguments):
    with Game(arguments) as game:
        reach_study_countdown(game)
        shown = []
        deadline = time.monotonic() + SECONDS_WATCHED
        while time.monotonic() < deadline:
            match = FIELD.search(game.capture().row(24))
            if match:
                seconds = int(match.group(1)) * 60 + int(match.group(2))
                if not shown or shown[-1] != seconds:
                    shown.append(seconds)
            time.sleep(0.02)
        check(len(shown) >= SECONDS_WATCHED - 1, f"the countdown showed only {shown}", game)
        steps = [a - b for a, b in zip(shown, shown[1:])]
        check(all(step == 1 for step in steps), f"the countdown showed {shown}", game)
        game.key("C-c")
        check(game.wait_exit() == 130, "Ctrl-C did not stop the game", game)


if __name__ == "__main__":
    run([test_the_study_countdown_never_skips_a_second])
