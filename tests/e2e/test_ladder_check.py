"""`ladder --check WORDFILE`: the game's own checks of a word list, run from
the command line, with the verdict, the count of words and the exit status."""

import os
import subprocess
import tempfile

from tmux_harness import check, run

LETTERS = "abcdefghij"


def four_letter_words(count):
    """The first `count` four-letter words of the letters a to j, ascending."""
    words = []
    for number in range(count):
        word = ""
        for _ in range(4):
            word = LETTERS[number % 10] + word
            number //= 10
        words.append(word)
    return words


def lines(words, end="\n"):
    return "".join(word + end for word in words)


# (file name, contents, exit status, the line printed first)
CASES = [
    ("words.4le", lines(["abed", "able", "bale"]), 0, "words.4le: valid, 3 words of 4 letters."),
    # Without the suffix the first line gives the length; CR LF line ends and
    # characters after the word are fine.
    ("mine.txt", lines(["cat x", "cot", "dog"], "\r\n"), 0, "mine.txt: valid, 3 words of 3 letters."),
    ("full.4le", lines(four_letter_words(5800)), 0, "full.4le: valid, 5800 words of 4 letters."),
    ("long.4le", lines(four_letter_words(5801)), 1,
     "Bad word list file long.4le, line 5801: more than 5800 words."),
    ("order.4le", lines(["abed", "bale", "able"]), 1,
     "Bad word list file order.4le, line 3: out of order or repeated."),
    ("twice.3le", lines(["cat", "cat"]), 1,
     "Bad word list file twice.3le, line 2: out of order or repeated."),
    ("caps.5le", lines(["adore", "Bread", "crane"]), 1,
     "Bad word list file caps.5le, line 2: not a word of 5 letters a to z."),
    ("short.5le", lines(["adore", "bred"]), 1,
     "Bad word list file short.5le, line 2: not a word of 5 letters a to z."),
    ("six.txt", lines(["sixers"]), 1,
     "Bad word list file six.txt, line 1: not a word of 3, 4 or 5 letters a to z."),
    ("empty.3le", "", 1, "Bad word list file empty.3le: no words; no puzzle can be dealt."),
]


def ladder(arguments, *words, cwd):
    binary = os.path.abspath(os.path.join(arguments.build_dir, "ladder"))
    return subprocess.run([binary, *words], capture_output=True, text=True, cwd=cwd, timeout=30)


def test_verdicts(arguments):
    with tempfile.TemporaryDirectory(prefix="lockup-check-") as directory:
        for name, contents, status, first_line in CASES:
            with open(os.path.join(directory, name), "w", newline="") as file:
                file.write(contents)
            result = ladder(arguments, "--check", name, cwd=directory)
            check(result.returncode == status,
                  f"{name}: status {result.returncode}, not {status}: {result!r}")
            # The verdict on standard output, a refusal on standard error.
            if status == 0:
                check(result.stdout == first_line + "\n" and result.stderr == "",
                      f"{name}: printed {result!r}")
            else:
                check(result.stderr == "ladder: " + first_line + "\n" and result.stdout == "",
                      f"{name}: printed {result!r}")


def test_shipped_lists_pass(arguments):
    for length in (3, 4, 5):
        name = os.path.join(arguments.source_dir, "data", f"words.{length}le")
        result = ladder(arguments, "--check", name, cwd=arguments.source_dir)
        check(result.returncode == 0 and ": valid, " in result.stdout
              and f" words of {length} letters." in result.stdout,
              f"{name}: status {result.returncode}, {result.stdout!r}")


def test_missing_file_and_usage(arguments):
    with tempfile.TemporaryDirectory(prefix="lockup-check-") as directory:
        result = ladder(arguments, "--check", "words.4le", cwd=directory)
        check(result.returncode == 1 and result.stderr ==
              "ladder: words.4le: Word lists not found in current drive and directory.\n",
              f"missing file: {result!r}")
        for words in (["--check"], ["--chek", "words.4le"]):
            result = ladder(arguments, *words, cwd=directory)
            check(result.returncode == 2 and "ladder --check WORDFILE" in result.stderr,
                  f"{words}: {result!r}")


if __name__ == "__main__":
    run([test_verdicts, test_shipped_lists_pass, test_missing_file_and_usage])
