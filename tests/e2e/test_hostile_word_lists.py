"""Word lists that never end or are not files at all, and a list read slowly:
the game and `ladder --check` refuse each at once with a message naming it,
and Ctrl-C or a signal ends a slow read at once. Also the `ladder` tool's
output when it cannot be written, and a pair line without end."""

import os
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from tmux_harness import Game, check, drive, run  # noqa: E402

# A refusal is one stat and one open: far less than this, however the list
# was made. Generous, so that a loaded machine does not fail the test.
REFUSED_WITHIN = 1.0
# The game's end goes through the tmux pane and a polling harness.
GAME_REFUSED_WITHIN = 2.5


def make_fifo(path):
    os.mkfifo(path)


def make_zero_link(path):
    os.symlink("/dev/zero", path)


def make_socket(path):
    listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    listening.bind(path)
    return listening  # kept open while the case runs


def make_directory(path):
    os.mkdir(path)


def make_megabyte_line(path):
    with open(path, "w") as file:
        file.write("abcd\n" + "x" * (1 << 20) + "\n")


def make_sparse_file(path):
    with open(path, "w") as file:
        file.truncate(2 << 30)  # 2 GB of zero bytes, none of them on disk


# (what the list is, how to make it, the message that names it)
CASES = [
    ("a FIFO", make_fifo, "Bad word list file {name}: a FIFO, not a regular file."),
    ("/dev/zero", make_zero_link,
     "Bad word list file {name}: a character device, not a regular file."),
    ("a socket", make_socket, "Bad word list file {name}: a socket, not a regular file."),
    ("a directory", make_directory, "General error opening wordlist file, err # 21"),
    ("a 1 MB line", make_megabyte_line,
     "Bad word list file {name}, line 2: longer than 4096 characters."),
    ("a 2 GB sparse file", make_sparse_file,
     "Bad word list file {name}, line 1: not a word of 4 letters a to z."),
]


def ladder_binary(arguments):
    return os.path.abspath(os.path.join(arguments.build_dir, "ladder"))


def replace_four_letter_list(game, make):
    path = os.path.join(game.directory, "words.4le")
    os.remove(path)
    return make(path)


def test_the_game_refuses_each_at_once(arguments):
    for what, make, message in CASES:
        with Game(arguments) as game:
            kept = replace_four_letter_list(game, make)
            drive(game, until="Do you want a time limit on moves?")
            started = time.monotonic()
            game.type("n")  # the last setup answer: the list is read next
            status = game.wait_exit(timeout=20)
            elapsed = time.monotonic() - started
            text = game.joined_text()
            check(status == 1, f"{what}: exit status {status}", game)
            check(message.format(name="words.4le") in text, f"{what}: no {message!r}", game)
            check("Stop - Program terminated." in text, f"{what}: no stop line", game)
            check(elapsed < GAME_REFUSED_WITHIN, f"{what}: refused after {elapsed:.2f} s", game)
            if kept is not None:
                kept.close()


def test_ladder_check_refuses_each_at_once(arguments):
    with tempfile.TemporaryDirectory(prefix="lockup-hostile-") as directory:
        for what, make, message in CASES:
            name = "words.4le"
            path = os.path.join(directory, name)
            kept = make(path)
            started = time.monotonic()
            result = subprocess.run([ladder_binary(arguments), "--check", name], cwd=directory,
                                    capture_output=True, text=True, timeout=30)
            elapsed = time.monotonic() - started
            expected = message.format(name=name)
            if "{name}" not in message:
                expected = f"{name}: {expected}"  # the game's text, with the file's name
            check(result.returncode == 1 and result.stderr == f"ladder: {expected}\n"
                  and result.stdout == "", f"{what}: {result!r}")
            check(elapsed < REFUSED_WITHIN, f"{what}: refused after {elapsed:.2f} s")
            if kept is not None:
                kept.close()
            if os.path.isdir(path) and not os.path.islink(path):
                os.rmdir(path)
            else:
                os.remove(path)


def test_ladder_check_reads_standard_input_only_from_a_file(arguments):
    shipped = os.path.join(arguments.source_dir, "data", "words.4le")
    with open(shipped) as file:
        result = subprocess.run([ladder_binary(arguments), "--check", "/dev/stdin"], stdin=file,
                                capture_output=True, text=True, timeout=30)
    check(result.returncode == 0 and result.stdout.startswith("/dev/stdin: valid, "),
          f"a redirected file: {result!r}")
    with open(shipped) as file:
        piped = subprocess.run(["cat"], stdin=file, stdout=subprocess.PIPE).stdout
    result = subprocess.run([ladder_binary(arguments), "--check", "/dev/stdin"], input=piped,
                            capture_output=True, timeout=30)
    check(result.returncode == 1 and b"a FIFO, not a regular file." in result.stderr,
          f"a pipe: {result!r}")


def slow_list(path):
    """A list the game accepts but reads in some 350 blocks: 5800 words, each
    with 4000 blanks after it."""
    letters = "abcdefghijklmnopqrstuvwxyz"
    with open(path, "w") as file:
        written = 0
        for a in letters:
            for b in letters:
                for c in letters:
                    if written == 5800:
                        return
                    file.write("a" + a + b + c + " " * 4000 + "\n")
                    written += 1


def attach_slow_reads(pid):
    """Every read() of the process from now on waits 200 ms first: a disk far
    slower than any, without changing what is read."""
    check(shutil.which("strace") is not None, "strace is needed: apt-get install strace")
    tracer = subprocess.Popen(["strace", "-qq", "-o", "/dev/null", "-p", str(pid),
                               "-e", "trace=read", "-e", "inject=read:delay_enter=200000"],
                              stderr=subprocess.PIPE)
    time.sleep(1.0)  # attached (strace has no signal for it)
    if tracer.poll() is not None:
        check(False, f"strace could not attach: {tracer.stderr.read()!r}")
    return tracer


def test_a_stop_ends_a_slow_read_at_once(arguments):
    stops = [
        ("Ctrl-C", lambda game: game.key("C-c"), "^C", 130),
        ("SIGTERM", lambda game: game.send_signal(signal.SIGTERM),
         "Stop - Program terminated by SIGTERM.", 143),
    ]
    # LeakSanitizer cannot work in a traced process (the sanitizer build).
    if "ASAN_OPTIONS" in os.environ:
        os.environ["ASAN_OPTIONS"] += ":detect_leaks=0"
    for what, stop, words, expected_status in stops:
        with Game(arguments) as game:
            slow_list(os.path.join(game.directory, "words.4le"))
            drive(game, until="Do you want a time limit on moves?")
            tracer = attach_slow_reads(game.pid())
            try:
                game.type("n")
                time.sleep(2.0)  # some ten blocks read, far from the end
                check(not game.exited(), f"{what}: the slow list was read in 2 s", game)
                started = time.monotonic()
                stop(game)
                status = game.wait_exit(timeout=30)
                elapsed = time.monotonic() - started
            finally:
                tracer.terminate()
                tracer.wait(timeout=10)
            check(status == expected_status, f"{what}: exit status {status}", game)
            check(game.end_screen().last_line() == words, f"{what}: not ended by {words!r}",
                  game)
            # Two slowed reads at most (the one under way and the key's), not
            # the 300 left of the list.
            check(elapsed < 3.0, f"{what}: ended {elapsed:.2f} s after the stop", game)
            game.check_terminal_restored()


def test_ladder_stops_when_its_answers_cannot_be_written(arguments):
    shipped = os.path.join(arguments.source_dir, "data", "words.4le")
    with open("/dev/full", "w") as full:
        result = subprocess.run([ladder_binary(arguments), shipped, "cold", "warm"], stdout=full,
                                stderr=subprocess.PIPE, text=True, timeout=30)
    check(result.returncode == 1
          and result.stderr == "ladder: cannot write the answers: No space left on device\n",
          f"/dev/full: {result!r}")

    # A reader that goes away: SIGPIPE ends the tool as it ends any Unix tool,
    # and with SIGPIPE ignored the failed write stops it with its message.
    for ignored in (False, True):
        def ignore_sigpipe():
            signal.signal(signal.SIGPIPE, signal.SIG_IGN)
        reading, writing = os.pipe()
        os.close(reading)
        process = subprocess.Popen([ladder_binary(arguments), shipped], stdin=subprocess.PIPE,
                                   stdout=writing, stderr=subprocess.PIPE,
                                   preexec_fn=ignore_sigpipe if ignored else None)
        os.close(writing)
        try:
            _, errors = process.communicate(b"cold warm\n" * 1000, timeout=30)
        except BrokenPipeError:
            errors = process.stderr.read()
        if ignored:
            check(process.returncode == 1
                  and errors == b"ladder: cannot write the answers: Broken pipe\n",
                  f"closed pipe, SIGPIPE ignored: {process.returncode} {errors!r}")
        else:
            check(process.returncode == -signal.SIGPIPE,
                  f"closed pipe: status {process.returncode} {errors!r}")


def test_ladder_skips_a_line_without_end_in_bounded_memory(arguments):
    shipped = os.path.join(arguments.source_dir, "data", "words.4le")
    with tempfile.TemporaryFile() as pairs, tempfile.TemporaryFile() as answers:
        # Written in pieces: a child's peak memory counts what it was forked
        # with, so this process holds no 100 MB either.
        pairs.write(b"cold ")
        for _ in range(100):
            pairs.write(b"w" * (1 << 20))
        pairs.write(b" warm\ncold warm\n")
        pairs.seek(0)
        process = subprocess.Popen([ladder_binary(arguments), shipped], stdin=pairs,
                                   stdout=answers, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(process.pid, 0)
        answers.seek(0)
        output = answers.read()
    # The long line is a bad pair: status 2 once every line is answered.
    check(os.waitstatus_to_exitcode(status) == 2, f"status {status}")
    check(output == b"Bad pair: line too long.\ncold cord card ward warm\n", f"{output!r}")
    # The line is never held whole (maximum resident set, in kilobytes).
    check(usage.ru_maxrss < 50 * 1024, f"{usage.ru_maxrss} KB used for a 100 MB line")


if __name__ == "__main__":
    run([test_the_game_refuses_each_at_once, test_ladder_check_refuses_each_at_once,
         test_ladder_check_reads_standard_input_only_from_a_file,
         test_a_stop_ends_a_slow_read_at_once,
         test_ladder_stops_when_its_answers_cannot_be_written,
         test_ladder_skips_a_line_without_end_in_bounded_memory])
