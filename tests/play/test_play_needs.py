"""`make play` needs only what playing needs: with tmux, python3 and strace
off the PATH the play check of tools/check-tools.sh passes while the test
check names all three, and with GoogleTest hidden from CMake the build
configures without the tests and builds the game alone, which runs."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from tmux_harness import check, run  # noqa: E402
from test_installed_game import cmake_command  # noqa: E402

TEST_ONLY_TOOLS = ("tmux", "python3", "strace")


def cache_value(build_dir, name):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith(name + ":"):
                return line.split("=", 1)[1].strip()
    return None


def path_without_test_tools(scratch):
    """A directory of links to every program on the PATH but the tests' own."""
    bin_dir = os.path.join(scratch, "bin")
    os.mkdir(bin_dir)
    for directory in os.environ.get("PATH", "").split(os.pathsep):
        if not os.path.isdir(directory):
            continue
        for name in os.listdir(directory):
            if name.startswith(TEST_ONLY_TOOLS) or os.path.lexists(os.path.join(bin_dir, name)):
                continue
            os.symlink(os.path.join(directory, name), os.path.join(bin_dir, name))
    for tool in TEST_ONLY_TOOLS:
        check(shutil.which(tool, path=bin_dir) is None, f"{tool} is still on the PATH")
    return bin_dir


def check_tools(source_dir, bin_dir, kind):
    return subprocess.run(["/bin/sh", os.path.join(source_dir, "tools/check-tools.sh"), kind],
                          capture_output=True, text=True, timeout=60,
                          env=dict(os.environ, PATH=bin_dir))


def test_the_play_check_asks_for_no_test_tool(arguments):
    source_dir = os.path.abspath(arguments.source_dir)
    scratch = tempfile.mkdtemp(prefix="lockup-play-")
    try:
        bin_dir = path_without_test_tools(scratch)
        play = check_tools(source_dir, bin_dir, "play")
        check(play.returncode == 0 and play.stderr == "",
              f"the play check refused: status {play.returncode}, {play.stderr!r}")
        tests = check_tools(source_dir, bin_dir, "test")
        check(tests.returncode == 1, f"the test check passed without {TEST_ONLY_TOOLS}")
        for tool in TEST_ONLY_TOOLS:
            check(f"missing: {tool} (apt-get install {tool})" in tests.stderr,
                  f"the test check does not name {tool}: {tests.stderr!r}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def test_make_play_builds_the_game_alone(arguments):
    source_dir = os.path.abspath(arguments.source_dir)
    build_dir = os.path.abspath(arguments.build_dir)
    result = subprocess.run(["make", "-n", "play", f"BUILD_DIR={build_dir}"],
                            capture_output=True, text=True, timeout=60, cwd=source_dir)
    check(result.returncode == 0, f"make -n play failed: {result.stderr}")
    commands = result.stdout
    check("tools/check-tools.sh play" in commands and "check-tools.sh test" not in commands,
          f"make play checks for more than playing needs:\n{commands}")
    check("--target letter-lockup" in commands, f"make play builds more than the game:\n{commands}")


def test_without_googletest_the_game_builds(arguments):
    source_dir = os.path.abspath(arguments.source_dir)
    cmake = cmake_command(arguments.build_dir)
    compiler = cache_value(arguments.build_dir, "CMAKE_CXX_COMPILER")
    scratch = tempfile.mkdtemp(prefix="lockup-play-")
    try:
        env = dict(os.environ, PATH=path_without_test_tools(scratch))

        def cmake_run(*command):
            return subprocess.run([cmake, *command], capture_output=True, text=True,
                                  timeout=600, env=env, cwd=scratch)

        hidden = ["-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON", f"-DCMAKE_CXX_COMPILER={compiler}"]
        build_dir = os.path.join(scratch, "build")
        configured = cmake_run("-S", source_dir, "-B", build_dir, *hidden)
        check(configured.returncode == 0,
              f"configuring without GoogleTest failed:\n{configured.stdout}{configured.stderr}")
        check("GoogleTest not found, the tests are left out" in configured.stdout and
              "apt-get install libgtest-dev libgmock-dev" in configured.stdout,
              f"no notice that the tests are left out:\n{configured.stdout}")
        check(cache_value(build_dir, "LOCKUP_BUILD_TESTS") == "OFF",
              "the tests are on without GoogleTest")
        check(not os.path.exists(os.path.join(build_dir, "tests")), "the tests were configured")

        jobs = str(min(os.cpu_count() or 2, 4))
        built = cmake_run("--build", build_dir, "--parallel", jobs, "--target", "letter-lockup")
        check(built.returncode == 0, f"building the game failed:\n{built.stdout[-3000:]}"
              f"{built.stderr[-3000:]}")
        version = subprocess.run([os.path.join(build_dir, "letter-lockup"), "--version"],
                                 capture_output=True, text=True, timeout=30)
        check(version.returncode == 0 and version.stdout.startswith("letter-lockup "),
              f"the game built does not run: {version.returncode}, {version.stdout!r}")
        for other in ("ladder", "letter-lockup-ladder", "lockup-arena"):
            check(not os.path.exists(os.path.join(build_dir, other)), f"{other} was built too")

        # Asked for, the tests need GoogleTest and say which package has it.
        asked = cmake_run("-S", source_dir, "-B", os.path.join(scratch, "asked"), *hidden,
                          "-DLOCKUP_BUILD_TESTS=ON")
        check(asked.returncode != 0, "the tests were configured without GoogleTest")
        check("GoogleTest is missing: apt-get install libgtest-dev libgmock-dev" in asked.stderr,
              f"no word of the package to install:\n{asked.stderr}")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    run([test_the_play_check_asks_for_no_test_tool, test_make_play_builds_the_game_alone,
         test_without_googletest_the_game_builds])
