"""The board in a real terminal: a two-player game played up to the study
board and one Save, read back with its colours."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tmux_harness import Game, check, drive, run  # noqa: E402

STUDY_MESSAGE = "Players, begin puzzle study.  When ready for turns, strike any key."
NAMES = ("Ann", "Bob")
# Two players, four letters: columns 40 wide, names centred at 19 and 59.
WORD_COLUMNS = (1, 41)
NAME_COLUMNS = (19, 59)

WHITE, LIGHT_BLUE, YELLOW, BLACK = 15, 9, 14, 0


def colours_of(screen, row, column, length):
    cells = [screen.cell(row, column + k) for k in range(length)]
    return {(cell.text_colour, cell.background_colour) for cell in cells}


def check_colours(screen, row, column, length, text_colour, background, game):
    found = colours_of(screen, row, column, length)
    check(found == {(text_colour, background)},
          f"row {row}, column {column}: colours {found}, not {(text_colour, background)}", game)


def test_study_board_and_a_save(arguments):
    with Game(arguments) as game:
        drive(game, until=STUDY_MESSAGE, players=NAMES, word_length="4")
        screen = game.wait_for(STUDY_MESSAGE)

        check(screen.row(1) == " " * 28 + "LETTER LOCKUP", f"title row {screen.row(1)!r}", game)
        check_colours(screen, 1, 29, 13, YELLOW, BLACK, game)

        names = [screen.row(3)[column - 1:column + 2] for column in NAME_COLUMNS]
        check(sorted(names) == sorted(NAMES), f"names on row 3: {screen.row(3)!r}", game)
        for column in NAME_COLUMNS:
            check_colours(screen, 3, column, 3, WHITE, BLACK, game)

        # Every column starts with the shared start word and the player's own
        # target, both highlighted; nothing else stands in the columns yet.
        start_words = [screen.row(5)[column - 1:column + 3] for column in WORD_COLUMNS]
        check(start_words[0] == start_words[1] and len(start_words[0].strip()) == 4,
              f"start words on row 5: {screen.row(5)!r}", game)
        for column in WORD_COLUMNS:
            check(len(screen.row(6)[column - 1:column + 3].strip()) == 4,
                  f"no target at row 6, column {column}", game)
            for row in (5, 6):
                check_colours(screen, row, column, 4, WHITE, LIGHT_BLUE, game)
        for row in range(7, 23):
            check(screen.row(row) == "", f"row {row} is not empty: {screen.row(row)!r}", game)

        check(screen.row(24) == STUDY_MESSAGE, f"message line {screen.row(24)!r}", game)
        check_colours(screen, 24, 1, len(STUDY_MESSAGE), WHITE, BLACK, game)

        # The first player saves a word nobody holds yet.
        puzzle_words = {start_words[0]} | {screen.row(6)[c - 1:c + 3] for c in WORD_COLUMNS}
        word = next(w for w in ("abcd", "dcba", "cadb", "bdac") if w not in puzzle_words)
        game.type(" ")
        prompt = game.wait_for(": Save, Delete, Win, sAve-to-win, dElete-to-draw, or Resign.")
        mover = prompt.row(24).split(":")[0]
        column = WORD_COLUMNS[[screen.row(3)[c - 1:c + 2] for c in NAME_COLUMNS].index(mover)]
        game.type("s")
        game.wait_for(", please type the word you wish to save.")
        game.type(word)
        game.wait_for("Please confirm:  Y or N.")
        game.type("y")
        screen = game.wait_for(": Save, Delete")

        check(screen.row(7)[column - 1:column + 3] == word,
              f"the saved word is not at row 7, column {column}: {screen.row(7)!r}", game)
        check_colours(screen, 7, column, 4, WHITE, BLACK, game)
        arrow = screen.cell(7, column + 4)
        check(arrow.character == "\u2190", f"no arrow after the saved word: {arrow!r}", game)
        check((arrow.text_colour, arrow.background_colour) == (WHITE, BLACK),
              f"the arrow is not in the word's colours: {arrow!r}", game)


if __name__ == "__main__":
    run([test_study_board_and_a_save])
