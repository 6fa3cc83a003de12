"""A whole game in a real terminal ends with its final board readable and the
terminal as it was."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, lines_after_the_end, run  # noqa: E402


# The board's 24 rows, the line on replaying the deal, the two rows of the
# line naming the game's record (its path is long here) and the shell's next
# line need a pane of 28 rows; in a smaller one the title scrolls away.
ROWS_FOR_THE_END = 28


def test_game_over_board_stays_readable(arguments):
    with Game(arguments, rows=ROWS_FOR_THE_END) as game:
        game.wait_for("(Strike any key to continue.)")
        check(game.pane_flag("alternate_on") == "1", "the game does not use the full screen")
        drive(game, players=("Ann", "Bob"))
        status = game.wait_exit()
        screen = game.end_screen()
        check(status == 0, f"exit status {status}, not 0", game)
        check("LETTER LOCKUP" in screen and "Ann" in screen and "Bob" in screen,
              "the final board is not readable after the end", game)
        lines = lines_after_the_end(screen)
        check(len(lines) >= 3 and lines[-3] == "Game over; thank you.",
              "\"Game over; thank you.\" is not the board's last line after the end", game)
        check(lines[-2].startswith("To play this deal again: letter-lockup --seed "),
              "the text after the end does not say how to play the deal again", game)
        check(lines[-1].startswith("This game's record: " + game.state_home + "/letter-lockup/games/"),
              "the text after the end does not name the game's record", game)
        game.check_terminal_restored()


WHITE, LIGHT_BLUE, YELLOW, BLACK = 15, 9, 14, 0


def colours_at(screen, row, column, length):
    return {(screen.cell(row, column + k).text_colour, screen.cell(row, column + k).background_colour)
            for k in range(length)}


def test_the_final_board_stays_in_its_colours(arguments):
    with Game(arguments, rows=ROWS_FOR_THE_END) as game:
        drive(game, players=("Ann", "Bob"))
        check(game.wait_exit() == 0, "the game did not end normally", game)
        screen = game.end_screen()
        title = screen.find("LETTER LOCKUP")
        message = screen.find("Game over; thank you.")
        check(title is not None and message is not None, "the final board is not left", game)
        check(message[0] - title[0] == 23, "the message line is not 23 rows below the title",
              game)
        check(colours_at(screen, title[0], title[1], 13) == {(YELLOW, BLACK)},
              f"the title is in {colours_at(screen, title[0], title[1], 13)}", game)
        check(colours_at(screen, message[0], 1, 21) == {(WHITE, BLACK)},
              f"the message is in {colours_at(screen, message[0], 1, 21)}", game)
        # The shared start word heads both columns, highlighted.
        start_row = title[0] + 4
        for column in (1, 41):
            word = screen.row(start_row)[column - 1:column + 3]
            check(len(word.strip()) == 4, f"no start word at column {column}", game)
            check(colours_at(screen, start_row, column, 4) == {(WHITE, LIGHT_BLUE)},
                  f"the start word {word!r} is in {colours_at(screen, start_row, column, 4)}",
                  game)
        # The line after the board, how to replay the deal, is the terminal's own.
        game.check_terminal_restored()


if __name__ == "__main__":
    run([test_game_over_board_stays_readable, test_the_final_board_stays_in_its_colours])
