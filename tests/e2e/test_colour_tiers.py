"""The PC colours on terminals of 16 or more colours, of 8 colours and of none,
and the arrow mark with and without UTF-8."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

PLAYERS = ("Ann", "Bob")
MOVE_PROMPT = "Save, Delete, Win, sAve-to-win"

# What tmux reports for a cell: (curses foreground, curses background, bold,
# reverse); None is the terminal's own colour.
TIERS = {
    "tmux-256color": {
        "title": (11, 0, False, False),     # PC 14 yellow on black
        "mark": (12, 0, False, False),      # PC 9 light blue
        "blank": (7, 0, False, False),      # black painted, not the default
        "puzzle_word": (15, 12, False, False),  # PC 15 on PC 9
    },
    "screen": {  # eight colours: bright text bold, the dark background
        "title": (3, 0, True, False),
        "mark": (4, 0, True, False),
        "blank": (7, 0, False, False),
        "puzzle_word": (7, 4, True, False),
    },
    "xterm-mono": {  # no colours: bold and reverse video
        "title": (None, None, True, False),
        "mark": (None, None, True, False),
        "blank": (None, None, False, False),
        "puzzle_word": (None, None, True, True),
    },
}


def look(cell):
    return (cell.foreground, cell.background, cell.bold, cell.reverse)


# NO_COLOR set and not empty: the monochrome tier on a terminal of colours,
# though the display question is answered "c".
ENVIRONMENTS = [(term, {}, term) for term in TIERS] + [
    ("tmux-256color", {"NO_COLOR": "1"}, "xterm-mono"),
    ("screen", {"NO_COLOR": "yes"}, "xterm-mono"),
    ("tmux-256color", {"NO_COLOR": ""}, "tmux-256color"),
]


def test_colours_in_each_tier(arguments):
    for term, variables, tier in ENVIRONMENTS:
        expected = TIERS[tier]
        name = f"{term} {variables}" if variables else term
        with Game(arguments, term=term, environment=variables) as game:
            screen = game.wait_for("(Strike any key to continue.)")
            for part, row, column in (("title", 15, 28), ("mark", 15, 42), ("blank", 1, 1)):
                check(look(screen.cell(row, column)) == expected[part],
                      f"{name}: {part} looks {look(screen.cell(row, column))}, "
                      f"not {expected[part]}", game)
            screen = drive(game, until=MOVE_PROMPT, players=PLAYERS)
            check(look(screen.cell(5, 1)) == expected["puzzle_word"],
                  f"{name}: the start word looks {look(screen.cell(5, 1))}, "
                  f"not {expected['puzzle_word']}", game)
            game.key("C-c")
            check(game.wait_exit() == 130, f"{name}: Ctrl-C did not stop the game", game)
            game.check_terminal_restored()


def save_a_word(game):
    """Saves a word that is not on the board; returns it."""
    screen = drive(game, until=MOVE_PROMPT, players=PLAYERS)
    word = next(w for w in ("aaaa", "bbbb", "cccc", "dddd") if w not in screen)
    game.type("s")
    game.wait_for("please type the word you wish to save.")
    game.type(word)
    game.wait_for("Please confirm:  Y or N.")
    game.type("y")
    return word


def test_arrow_mark_glyph(arguments):
    for locale, arrow in (("C.UTF-8", "\u2190"), ("C", "<")):
        with Game(arguments, locale=locale) as game:
            word = save_a_word(game)
            screen = game.wait_for(MOVE_PROMPT)
            where = screen.find(word + arrow)
            check(where is not None, f"{locale}: no {arrow!r} after the saved word", game)
            game.key("C-c")
            check(game.wait_exit() == 130, f"{locale}: Ctrl-C did not stop the game", game)
            check(word + arrow in game.end_screen(),
                  f"{locale}: the board printed at the end lacks the arrow", game)


if __name__ == "__main__":
    run([test_colours_in_each_tier, test_arrow_mark_glyph])
