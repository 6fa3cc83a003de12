"""One game shared by players at several terminals through tmux, as over
ssh: the game's session set up with the README's options, two more tmux
clients attached to it (each in a terminal of its own size), a turn played
from each, and the same board read from both."""

import os
import shlex
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, Screen, TestFailure, check, drive, run, tmux_command  # noqa: E402

FIRST_PROMPT = ": Save, Delete, Win, sAve-to-win, dElete-to-draw,"


class Client:
    """A player's terminal, of its own size, attached to the game's session:
    a pane of a tmux server of its own that runs `tmux attach`. Keys typed
    here reach the game through this client, and the pane shows what this
    player sees."""

    def __init__(self, game, columns, rows):
        self.game = game
        self.directory = tempfile.mkdtemp(prefix="lockup-client-", dir=game.directory)
        self.socket = os.path.join(self.directory, "terminal.sock")
        attach = ["env", "-u", "TMUX", "TERM=tmux-256color", "tmux", "-S", game.socket,
                  "attach-session", "-t", "e2e"]
        self._tmux("start-server", ";", "set-option", "-g", "status", "off", ";",
                   "new-session", "-d", "-s", "terminal", "-x", str(columns), "-y", str(rows),
                   shlex.join(attach))

    def _tmux(self, *arguments):
        return tmux_command(self.socket, *arguments)

    def type(self, text):
        self._tmux("send-keys", "-t", "terminal", "-l", text)

    def board(self):
        """The game's 80 x 25 as this terminal shows it."""
        captured = self._tmux("capture-pane", "-p", "-N", "-t", "terminal")
        return Screen(captured, 80, 25)

    def close(self):
        try:
            self._tmux("kill-server")
        except (TestFailure, subprocess.SubprocessError):
            pass


def same_board(game, clients, timeout=10.0):
    """The game's screen once every client shows it too."""
    deadline = time.monotonic() + timeout
    while True:
        screen = game.settle()
        shown = [client.board().text() for client in clients]
        if all(text == screen.text() for text in shown):
            return screen
        if time.monotonic() > deadline:
            differing = [text for text in shown if text != screen.text()]
            check(False, "a client does not show the game's board:\n" + differing[0], game)
        time.sleep(0.05)


def message_line(game, client, text, timeout=10.0):
    """Waits until the client's terminal shows the text on the message line."""
    deadline = time.monotonic() + timeout
    while text not in client.board().row(24):
        check(time.monotonic() < deadline, f"{text!r} not on a client's message line", game)
        time.sleep(0.05)


def column_words(screen, row):
    return [word.strip("\u2190<") for word in screen.row(row).split()]


def test_two_clients_play_one_game(arguments):
    with Game(arguments) as game:
        # The README's options for the game's session: its window keeps 80 x
        # 25 whatever the sizes of the terminals attached.
        game._tmux("set-option", "-w", "-t", "e2e", "window-size", "manual", ";",
                   "set-option", "-t", "e2e", "status", "off")
        screen = drive(game, until=FIRST_PROMPT, players=("Ann", "Bob"), word_length="3")
        first, second = screen.row(3).split()
        start = column_words(screen, 5)[0]
        target = column_words(screen, 6)[0]
        other_target = column_words(screen, 6)[1]
        # Every three-letter puzzle of the fixture lists changes all three
        # letters, so this word is on the first player's ladder.
        on_the_way = target[0] + start[1:]
        deleted = next(word for word in ("ddd", "ccc", "bbb", "aaa", "dcb")
                       if word not in (start, target, other_target, on_the_way))

        clients = [Client(game, 80, 25), Client(game, 100, 30)]
        try:
            for _ in range(50):
                if len(game._tmux("list-clients", "-t", "e2e").splitlines()) == 2:
                    break
                time.sleep(0.05)
            check(len(game._tmux("list-clients", "-t", "e2e").splitlines()) == 2,
                  "the two clients did not attach", game)
            size = game.pane_flag("window_width") + "x" + game.pane_flag("window_height")
            check(size == "80x25", f"with a 100 x 30 client attached the window is {size}", game)
            same_board(game, clients)

            # The first player saves a word from one terminal...
            clients[0].type("s" + on_the_way)
            message_line(game, clients[1],
                         f"{first}, you saved the word \"{on_the_way}\".  Please confirm:")
            clients[0].type("y")
            message_line(game, clients[0], second + ": Save")
            # ...the second deletes one from the other.
            clients[1].type("d" + deleted)
            message_line(game, clients[0], f"{second}, you deleted the word \"{deleted}\".")
            clients[1].type("y")
            message_line(game, clients[1], first + ": Save")

            screen = same_board(game, clients)
            check(column_words(screen, 7)[0] == on_the_way,
                  "the word saved from the first terminal is not in its player's column", game)
            check(deleted in screen.row(8),
                  "the word deleted from the second terminal is not on the board", game)
        finally:
            for client in clients:
                client.close()


if __name__ == "__main__":
    run([test_two_clients_play_one_game])
