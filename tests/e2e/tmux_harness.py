"""Runs the real game in a private tmux server and reads its screen.

Each Game gets a tmux server of its own (its own socket, no configuration
file), one pane of a pinned size, a pinned environment (TERM, locale, time
zone) and a scratch directory holding the word lists. The pane runs a small
shell script: it waits until the pane's size has been checked, runs the game,
keeps its exit status in a file and records `stty -a` in the same pane after
the game has ended, so a test can see the terminal modes the game left.

Screens are read with `capture-pane -p -e` and parsed into a grid of cells
(character, colours, bold, reverse). Colours are reported as the PC colour
numbers the game uses (curses numbers swap red and blue).
"""

import argparse
import os
import re
import shlex
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

COLUMNS = 80
ROWS = 25

# The environment of every run, so results do not depend on the caller's.
PINNED_ENVIRONMENT = {
    "PATH": "/usr/local/bin:/usr/bin:/bin",
    "LC_ALL": "C.UTF-8",
    "TZ": "UTC",
}

_SGR = re.compile(r"\x1b\[([0-9;:]*)m")
_OTHER_ESCAPE = re.compile(r"\x1b(\[[0-9;?]*[A-Za-z]|[()][A-Za-z0-9]|[=>])")


def pc_colour(curses_colour):
    """The PC colour number of a curses colour 0 to 15 (its own inverse)."""
    if curses_colour is None:
        return None
    return (curses_colour & 0b1010) | ((curses_colour & 1) << 2) | ((curses_colour & 4) >> 2)


class Cell:
    __slots__ = ("character", "foreground", "background", "bold", "reverse")

    def __init__(self, character=" ", foreground=None, background=None, bold=False,
                 reverse=False):
        self.character = character
        self.foreground = foreground  # curses colour number, None for the default
        self.background = background
        self.bold = bold
        self.reverse = reverse

    @property
    def text_colour(self):
        """The PC colour of the characters."""
        return pc_colour(self.foreground)

    @property
    def background_colour(self):
        return pc_colour(self.background)

    def __repr__(self):
        return (f"Cell({self.character!r}, fg={self.foreground}, bg={self.background}, "
                f"bold={self.bold}, reverse={self.reverse})")


class _Attributes:
    def __init__(self):
        self.reset()

    def reset(self):
        self.foreground = None
        self.background = None
        self.bold = False
        self.reverse = False

    def apply(self, parameters):
        codes = [int(p) if p else 0 for p in re.split("[;:]", parameters)] if parameters else [0]
        k = 0
        while k < len(codes):
            code = codes[k]
            if code == 0:
                self.reset()
            elif code == 1:
                self.bold = True
            elif code == 22:
                self.bold = False
            elif code == 7:
                self.reverse = True
            elif code == 27:
                self.reverse = False
            elif 30 <= code <= 37:
                self.foreground = code - 30
            elif 90 <= code <= 97:
                self.foreground = code - 90 + 8
            elif code == 39:
                self.foreground = None
            elif 40 <= code <= 47:
                self.background = code - 40
            elif 100 <= code <= 107:
                self.background = code - 100 + 8
            elif code == 49:
                self.background = None
            elif code in (38, 48) and k + 2 < len(codes) and codes[k + 1] == 5:
                if code == 38:
                    self.foreground = codes[k + 2]
                else:
                    self.background = codes[k + 2]
                k += 2
            k += 1


class Screen:
    """One capture of the pane: rows of cells, rows and columns from 1."""

    def __init__(self, captured, columns, rows):
        self.columns = columns
        self.rows = rows
        self.cells = []
        attributes = _Attributes()  # tmux carries attributes across lines
        lines = captured.split("\n")
        for line in lines[:rows]:
            row = []
            at = 0
            while at < len(line):
                if line[at] == "\x1b":
                    match = _SGR.match(line, at)
                    if match:
                        attributes.apply(match.group(1))
                        at = match.end()
                        continue
                    match = _OTHER_ESCAPE.match(line, at)
                    at = match.end() if match else at + 1
                    continue
                row.append(Cell(line[at], attributes.foreground, attributes.background,
                                attributes.bold, attributes.reverse))
                at += 1
            row.extend(Cell() for _ in range(columns - len(row)))
            self.cells.append(row[:columns])
        while len(self.cells) < rows:
            self.cells.append([Cell() for _ in range(columns)])

    def cell(self, row, column):
        return self.cells[row - 1][column - 1]

    def row(self, row):
        """The text of a row without trailing blanks."""
        return "".join(cell.character for cell in self.cells[row - 1]).rstrip()

    def text(self):
        return "\n".join(self.row(row) for row in range(1, self.rows + 1))

    def last_line(self):
        """The lowest row that holds text: the prompt the game waits at."""
        for row in range(self.rows, 0, -1):
            if self.row(row).strip():
                return self.row(row).strip()
        return ""

    def find(self, text):
        """(row, column) of the first place the text stands, or None."""
        for row in range(1, self.rows + 1):
            column = self.row(row).find(text)
            if column >= 0:
                return row, column + 1
        return None

    def __contains__(self, text):
        return text in self.text()

    def __eq__(self, other):
        return isinstance(other, Screen) and self.text() == other.text() and all(
            repr(a) == repr(b) for ra, rb in zip(self.cells, other.cells) for a, b in zip(ra, rb))


class TestFailure(AssertionError):
    pass


def check(condition, message, game=None):
    if condition:
        return
    if game is not None:
        message += "\n--- screen ---\n" + game.capture().text() + "\n--------------"
    raise TestFailure(message)


def write_word_lists(directory):
    """Every word of three, four and five of the letters a to d: a list dense
    enough that every puzzle has a ladder and words are easy to type."""
    letters = "abcd"
    for length in (3, 4, 5):
        words = [""]
        for _ in range(length):
            words = [word + letter for word in words for letter in letters]
        with open(os.path.join(directory, f"words.{length}le"), "w") as file:
            file.write("".join(word + "\n" for word in words))


# Runs the game as its child with the signals at their defaults, outlives a
# hangup, and writes the game's status to "kept-status".
_KEEPER = """
import os, signal, subprocess, sys
signal.signal(signal.SIGHUP, lambda *_: None)
game = subprocess.Popen(sys.argv[1:])
with open("pid", "w") as file:
    file.write(str(game.pid))
status = game.wait()
with open("kept-status.new", "w") as file:
    file.write(str(status if status >= 0 else 128 - status))
os.rename("kept-status.new", "kept-status")
"""


def tmux_command(socket, *arguments):
    """Runs a command of the private tmux server at `socket` (outside any
    tmux the tests themselves run in) and returns what it printed."""
    environment = {key: value for key, value in os.environ.items() if key != "TMUX"}
    result = subprocess.run(["tmux", "-S", socket, "-f", "/dev/null", *arguments],
                            capture_output=True, text=True, env=environment, timeout=20)
    if result.returncode != 0:
        raise TestFailure(f"tmux {' '.join(arguments)} failed: {result.stderr.strip()}")
    return result.stdout


class Game:
    """The game running in a pane of a private tmux server."""

    def __init__(self, arguments, columns=COLUMNS, rows=ROWS, term="tmux-256color",
                 stdin=None, word_lists="fixture", locale="C.UTF-8", outlive_terminal=False,
                 program_arguments=(), window_size=None, environment=None):
        self.binary = os.path.abspath(os.path.join(arguments.build_dir, "letter-lockup"))
        check(os.access(self.binary, os.X_OK), f"no game binary at {self.binary}")
        self.columns = columns
        self.rows = rows
        self.directory = tempfile.mkdtemp(prefix="lockup-e2e-")
        self.socket = os.path.join(self.directory, "tmux.sock")
        if word_lists == "fixture":
            write_word_lists(self.directory)
        elif word_lists == "shipped":
            for length in (3, 4, 5):
                name = f"words.{length}le"
                shutil.copy(os.path.join(arguments.source_dir, "data", name), self.directory)
        pinned = environment or {}
        # The game's records go to this run's own directory.
        self.state_home = os.path.join(self.directory, "state")
        environment = dict(PINNED_ENVIRONMENT, HOME=self.directory, TERM=term, LC_ALL=locale,
                           XDG_STATE_HOME=self.state_home)
        environment.update(pinned)
        # The sanitizer build's settings (where reports go, their exit status)
        # reach the game too.
        for key in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
            if key in os.environ:
                environment[key] = os.environ[key]
        # A closed terminal sends SIGHUP and then SIGCONT; a SIGCONT that comes
        # while LeakSanitizer stops the exiting game for its leak check cancels
        # that stop, and the check then waits (and spins) for ever.
        if outlive_terminal and "ASAN_OPTIONS" in environment:
            environment["ASAN_OPTIONS"] += ":detect_leaks=0"
        redirect = f" < {stdin}" if stdin else ""
        # With `outlive_terminal` the game runs under a keeper that survives
        # the terminal's going away and keeps the game's status in
        # "kept-status" (128 + n when a signal ended it).
        # `program_arguments` go to the game's command line.
        passed = "".join(" " + shlex.quote(argument) for argument in program_arguments)
        start = (f"python3 -c {shlex.quote(_KEEPER)} \"$2\"{passed}" if outlive_terminal else
                 f"sh -c 'echo $$ > pid; exec \"$0\" \"$@\"' \"$2\"{passed}")
        # `window_size` (rows, columns) is set on the pane's terminal with stty
        # just before the game starts, past what tmux itself would give.
        resize = f"stty rows {window_size[0]} cols {window_size[1]}\n" if window_size else ""
        # `environment` adds variables to the pinned ones.
        script = (
            "cd \"$1\" || exit 1\n"
            "while [ ! -e go ]; do sleep 0.02; done\n"
            f"{resize}"
            "stty -g > stty-before\n"
            f"{start}{redirect}\n"
            "status=$?\n"
            "stty -a > stty-after 2>&1\n"
            "stty -g > stty-after-g 2>&1\n"
            "echo $status > status.new && mv status.new status\n"
            "exec sleep 86400\n")
        command = ["env", "-i"] + [f"{key}={value}" for key, value in environment.items()] + [
            "sh", "-c", script, "lockup-e2e", self.directory, self.binary]
        try:
            self._tmux("start-server", ";", "set-option", "-g", "status", "off", ";",
                       "set-option", "-g", "remain-on-exit", "on", ";",
                       "new-session", "-d", "-s", "e2e", "-x", str(columns), "-y", str(rows),
                       shlex.join(command))
            size = self._tmux("display-message", "-p", "-t", "e2e",
                              "#{pane_width}x#{pane_height}").strip()
            check(size == f"{columns}x{rows}", f"the pane is {size}, not {columns}x{rows}")
        except BaseException:
            self.close()
            raise
        open(os.path.join(self.directory, "go"), "w").close()

    def _tmux(self, *arguments):
        return tmux_command(self.socket, *arguments)

    def tmux_command(self, *arguments):
        """Runs a command of the game's tmux server ("e2e" is its pane)."""
        return self._tmux(*arguments)

    def close(self):
        # A game still running when the test ends is killed outright: the hangup
        # that the server's end would send can leave the sanitizer build's leak
        # check spinning (see outlive_terminal above).
        self._kill_unfinished_game()
        try:
            self._tmux("kill-server")
        except (TestFailure, subprocess.SubprocessError):
            pass
        shutil.rmtree(self.directory, ignore_errors=True)

    def _kill_unfinished_game(self):
        path = os.path.join(self.directory, "pid")
        if self.exited() or not os.path.exists(path):
            return
        with open(path) as file:
            text = file.read().strip()
        if not text:
            return
        try:  # only the game: its number may have passed to another process
            with open(f"/proc/{text}/cmdline", "rb") as file:
                if os.path.basename(file.read().split(b"\0")[0]) != b"letter-lockup":
                    return
            os.kill(int(text), signal.SIGKILL)
        except (OSError, ValueError):
            pass

    def __enter__(self):
        return self

    def __exit__(self, *exception):
        self.close()

    # Reading the screen.

    def capture(self):
        captured = self._tmux("capture-pane", "-p", "-e", "-N", "-t", "e2e")
        return Screen(captured, self.columns, self.rows)

    def joined_text(self):
        """The pane's text with the lines that wrapped joined again."""
        return self._tmux("capture-pane", "-p", "-J", "-t", "e2e")

    def pane_flag(self, name):
        return self._tmux("display-message", "-p", "-t", "e2e", "#{" + name + "}").strip()

    def wait_for(self, text, timeout=10.0):
        """Waits until the text is on the screen and the screen has settled."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            screen = self.capture()
            if text in screen:
                return self.settle(deadline - time.monotonic())
            if self.exited():
                screen = self.capture()
                check(text in screen, f"the game ended before {text!r} was shown", self)
                return screen
            time.sleep(0.03)
        check(False, f"{text!r} was not shown within {timeout} s", self)

    def settle(self, timeout=5.0, quiet=0.15):
        """The screen once it has stayed the same for `quiet` seconds."""
        deadline = time.monotonic() + max(timeout, quiet * 2)
        last = self.capture()
        since = time.monotonic()
        while time.monotonic() < deadline:
            time.sleep(0.03)
            screen = self.capture()
            if screen != last:
                last = screen
                since = time.monotonic()
            elif time.monotonic() - since >= quiet:
                return screen
        return last

    # Sending keys and signals.

    def type(self, text):
        """Types the characters as they are (Enter as "\\r")."""
        for piece in re.split("(\r)", text):
            if piece == "\r":
                self._tmux("send-keys", "-t", "e2e", "Enter")
            elif piece:
                self._tmux("send-keys", "-t", "e2e", "-l", piece)

    def key(self, *names):
        """Sends keys by tmux name: "C-c", "Enter", "Up", "F1", ..."""
        self._tmux("send-keys", "-t", "e2e", *names)

    def resize(self, columns, rows):
        self._tmux("resize-window", "-t", "e2e", "-x", str(columns), "-y", str(rows))
        self.columns = columns
        self.rows = rows

    def set_window_size(self, rows, columns):
        """Sets the size of the pane's terminal with stty, as a remote client's
        window-change request can; the game gets SIGWINCH."""
        tty = self.pane_flag("pane_tty")
        subprocess.run(["stty", "-F", tty, "rows", str(rows), "cols", str(columns)], check=True,
                       timeout=10)

    def memory_peak_kilobytes(self):
        """The game's peak resident memory (VmHWM), in kilobytes."""
        with open(f"/proc/{self.pid()}/status") as file:
            for line in file:
                if line.startswith("VmHWM:"):
                    return int(line.split()[1])
        raise TestFailure("no VmHWM in the game's status")

    def pid(self, timeout=5.0):
        path = os.path.join(self.directory, "pid")
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if os.path.exists(path):
                with open(path) as file:
                    text = file.read().strip()
                if text:
                    return int(text)
            time.sleep(0.02)
        raise TestFailure("the game did not start")

    def send_signal(self, signal_number):
        os.kill(self.pid(), signal_number)

    # The end of the run.

    def exited(self):
        return os.path.exists(os.path.join(self.directory, "status"))

    def wait_exit(self, timeout=10.0):
        """The exit status, once the game has ended."""
        deadline = time.monotonic() + timeout
        while not self.exited():
            check(time.monotonic() < deadline, f"the game did not end within {timeout} s", self)
            time.sleep(0.03)
        with open(os.path.join(self.directory, "status")) as file:
            return int(file.read().strip())

    def kept_status(self, timeout=5.0, what="the game"):
        """The status the keeper of an `outlive_terminal` game kept."""
        path = os.path.join(self.directory, "kept-status")
        deadline = time.monotonic() + timeout
        while not os.path.exists(path):
            check(time.monotonic() < deadline, f"{what}: the game did not end within {timeout} s")
            time.sleep(0.03)
        with open(path) as file:
            return int(file.read().strip())

    def kill_terminal(self, how):
        """Closes the terminal under the game: "server" kills the tmux server,
        "pane" the game's pane."""
        if how == "server":
            self._tmux("kill-server")
        else:
            self._tmux("kill-pane", "-t", "e2e")

    def check_terminal_restored(self, last_line_drawn=False):
        """The pane after the game: terminal modes as they were before, with
        echo and line editing on, the normal screen, a visible cursor and the
        last words in the terminal's own colours (unless `last_line_drawn`:
        the last line is the final board's message, left in its colours)."""
        with open(os.path.join(self.directory, "stty-after")) as file:
            flags = file.read().split()
        for flag in ("echo", "icanon", "isig", "icrnl", "opost"):
            check(flag in flags, f"stty -a after the game lacks {flag}: {' '.join(flags)}")
        with open(os.path.join(self.directory, "stty-before")) as file:
            before = file.read().strip()
        with open(os.path.join(self.directory, "stty-after-g")) as file:
            after = file.read().strip()
        check(before == after, f"terminal modes changed: {before} became {after}")
        check(self.pane_flag("alternate_on") == "0", "the pane is still on the alternate screen")
        check(self.pane_flag("cursor_flag") == "1", "the cursor is still hidden")
        screen = self.capture()
        last = screen.last_line()
        if last and not last_line_drawn:
            row, column = screen.find(last)
            cell = screen.cell(row, column)
            check(cell.foreground is None and cell.background is None and not cell.bold
                  and not cell.reverse,
                  f"the last words are not in the terminal's own colours: {cell}", self)

    def end_screen(self):
        """The pane's text after the end, with the lines the game left."""
        return self.settle()


def lines_after_the_end(screen):
    """The screen's non-blank lines, the last one (the record's name, which
    may be longer than a row) joined with the rows it wrapped onto."""
    lines = [line.strip() for line in screen.text().splitlines() if line.strip()]
    for index, line in enumerate(lines):
        if line.startswith("This game's record: "):
            return lines[:index] + ["".join(lines[index:])]
    return lines


def replay_to_the_last_move(arguments, path, lines, played):
    """Replays the record at `path` (its `lines`) a move a key, Right and Space
    in turn, one back with Left and on again, and checks that its last board
    is `played`, the board's first 22 rows as the game left them."""
    turns = sum(1 for line in lines if line.startswith("move ") and " hint " not in line)
    with Game(arguments, program_arguments=("--replay", path)) as replay:
        replay.wait_for(f"Replay, the deal of {turns}.")
        for turn in range(1, turns + 1):
            replay.key("Right" if turn % 2 else "Space")
            replay.wait_for(f"Replay, move {turn} of {turns}.")
        replay.key("Left")
        replay.wait_for(f"Replay, move {turns - 1} of {turns}." if turns > 1 else
                        f"Replay, the deal of {turns}.")
        replay.key("Right")
        screen = replay.wait_for(f"Replay, move {turns} of {turns}.")
        shown = screen.text().splitlines()[:22]
        check(shown == played, "the replay's last board is not the game's:\n" +
              "\n".join(shown) + "\n--\n" + "\n".join(played), replay)
        replay.type("q")
        check(replay.wait_exit() == 0, "q did not leave the replay", replay)


def run(tests):
    """Runs the test functions, each given the parsed command line; the exit
    status says whether all passed."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--build-dir", required=True)
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("only", nargs="*", help="names of the tests to run")
    arguments = parser.parse_args()
    failures = 0
    for test in tests:
        if arguments.only and test.__name__ not in arguments.only:
            continue
        started = time.monotonic()
        try:
            test(arguments)
            outcome = "ok"
        except Exception:  # every failure is reported, then the next test runs
            failures += 1
            outcome = "FAILED\n" + traceback.format_exc()
        print(f"{test.__name__}: {outcome} ({time.monotonic() - started:.1f} s)", flush=True)
    sys.exit(1 if failures else 0)


# Answers to the game's questions, so a test can get to the place it is
# about. Each rule: text on the line the game waits at, and the keys to send.
def _names(players):
    return "".join(name + "\r" for name in players)


def _rules(players, word_length):
    return [
        ("(Strike any key", " "),  # the title pages and the listings
        ("Does your display have true color", "c"),
        ("How many players?", str(len(players))),
        ("How many of them will the computer play", "0"),
        ("The order of play will be determined at random.", _names(players)),
        ("How many letters in a word", word_length),
        ("Do you want a time limit on moves?", "n"),
        ("Players, begin puzzle study", " "),
        (", please Save, Delete, Win, sAve-to-win, or Resign.", "r"),
        (": Save, Delete, Win, sAve-to-win, dElete-to-draw,", "r"),
        ("you've elected to resign.  Please confirm: Y or N.", "y"),
        ("Want to see", "n"),
        ("Another game with the same players? Y or N", "n"),
    ]


def drive(game, until=None, players=("Ann",), word_length="4", timeout=30.0):
    """Answers the game's questions (everybody resigns, no listings) until
    `until` is on the screen or the game has ended; returns that screen.
    Lines without an answer are messages that go by themselves."""
    rules = _rules(players, word_length)
    deadline = time.monotonic() + timeout
    answered = None
    while time.monotonic() < deadline:
        screen = game.settle()
        if until is not None and until in screen:
            return screen
        if game.exited():
            return screen
        if screen == answered:
            time.sleep(0.05)
            continue
        line = screen.last_line()
        keys = next((keys for text, keys in rules if text in line), None)
        if keys is None:  # a message that goes by itself
            time.sleep(0.05)
            continue
        game.type(keys)
        answered = screen
    check(False, f"the game did not get to {until!r}" if until else "the game did not end", game)


def reach_study_countdown(game, players=("Ann",)):
    """Sets up a game with time limits (5 minutes to study, 5 a move) and
    returns once the study period is counting down."""
    drive(game, until="Do you want a time limit on moves?", players=players)
    game.type("y")
    game.wait_for("How many minutes to study puzzles")
    game.type("5\r")
    game.wait_for("How many minutes for each turn?")
    game.type("5\r")
    game.wait_for("Players, begin puzzle study. To start turns sooner, strike any key.")


__all__ = ["Game", "Screen", "Cell", "check", "run", "drive", "reach_study_countdown",
           "lines_after_the_end",
           "pc_colour", "signal", "TestFailure", "tmux_command"]
