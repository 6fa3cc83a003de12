"""The Debian package: built as `make package` builds it (the package preset,
CPack's DEB generator), its file list and control fields read with dpkg-deb,
then unpacked into a temporary root and the unpacked game started in tmux
from an empty directory: it finds the packaged word lists through the
launcher and plays with them."""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from tmux_harness import check, run  # noqa: E402
from test_installed_game import cmake_command, plays_from_an_empty_directory  # noqa: E402


# Every file and directory of the package, with its mode. Anything more or
# less is a change of the package's layout.
EXPECTED_ENTRIES = {
    "./usr/": "drwxr-xr-x",
    "./usr/games/": "drwxr-xr-x",
    "./usr/games/letter-lockup": "-rwxr-xr-x",
    "./usr/games/letter-lockup-ladder": "-rwxr-xr-x",
    "./usr/lib/": "drwxr-xr-x",
    "./usr/lib/games/": "drwxr-xr-x",
    "./usr/lib/games/letter-lockup/": "drwxr-xr-x",
    "./usr/lib/games/letter-lockup/letter-lockup": "-rwxr-xr-x",
    "./usr/share/": "drwxr-xr-x",
    "./usr/share/doc/": "drwxr-xr-x",
    "./usr/share/doc/letter-lockup/": "drwxr-xr-x",
    "./usr/share/doc/letter-lockup/changelog.Debian.gz": "-rw-r--r--",
    "./usr/share/doc/letter-lockup/copyright": "-rw-r--r--",
    "./usr/share/games/": "drwxr-xr-x",
    "./usr/share/games/letter-lockup/": "drwxr-xr-x",
    "./usr/share/games/letter-lockup/COPYING.scowl": "-rw-r--r--",
    "./usr/share/games/letter-lockup/words.3le": "-rw-r--r--",
    "./usr/share/games/letter-lockup/words.4le": "-rw-r--r--",
    "./usr/share/games/letter-lockup/words.5le": "-rw-r--r--",
    "./usr/share/man/": "drwxr-xr-x",
    "./usr/share/man/man6/": "drwxr-xr-x",
    "./usr/share/man/man6/letter-lockup.6.gz": "-rw-r--r--",
    "./usr/share/man/man6/letter-lockup-ladder.6.gz": "-rw-r--r--",
}


def project_version(build_dir):
    with open(os.path.join(build_dir, "CMakeCache.txt")) as cache:
        for line in cache:
            if line.startswith("CMAKE_PROJECT_VERSION:"):
                return line.split("=", 1)[1].strip()
    raise AssertionError("no CMAKE_PROJECT_VERSION in the build's cache")


def build_package(arguments):
    """The .deb built from the sources in a directory of the test's build."""
    cmake = cmake_command(arguments.build_dir)
    source_dir = os.path.abspath(arguments.source_dir)
    package_dir = os.path.join(os.path.abspath(arguments.build_dir), "package")
    for old in glob.glob(os.path.join(package_dir, "*.deb")):
        os.remove(old)
    jobs = str(min(os.cpu_count() or 2, 4))
    for command in ([cmake, "-S", source_dir, "--preset", "package", "-B", package_dir],
                    [cmake, "--build", package_dir, "--parallel", jobs, "--target", "package"]):
        result = subprocess.run(command, capture_output=True, text=True, timeout=600,
                                cwd=source_dir)
        check(result.returncode == 0,
              f"{' '.join(command)} failed:\n{result.stdout[-3000:]}{result.stderr[-3000:]}")
    packages = glob.glob(os.path.join(package_dir, "*.deb"))
    check(len(packages) == 1, f"not one package in {package_dir}: {packages}")
    return packages[0]


def dpkg_deb(*arguments):
    result = subprocess.run(["dpkg-deb", *arguments], capture_output=True, text=True, timeout=60)
    check(result.returncode == 0, f"dpkg-deb {' '.join(arguments)} failed: {result.stderr}")
    return result.stdout


def check_file_list(package):
    entries = {}
    for line in dpkg_deb("-c", package).splitlines():
        fields = line.split()
        mode, owner, path = fields[0], fields[1], fields[-1]
        check(owner == "root/root", f"{path} belongs to {owner}, not root/root")
        entries[path] = mode
    check(entries == EXPECTED_ENTRIES,
          "the package's files differ from the games layout:\n"
          f"  not expected: {sorted(set(entries) - set(EXPECTED_ENTRIES))}\n"
          f"  missing: {sorted(set(EXPECTED_ENTRIES) - set(entries))}\n"
          f"  other modes: {[p for p in entries if entries[p] != EXPECTED_ENTRIES.get(p, entries[p])]}")


def check_control_fields(package, version):
    def field(name):
        return dpkg_deb("-f", package, name).strip()

    architecture = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                                  text=True).stdout.strip()
    for name, expected in (("Package", "letter-lockup"), ("Version", f"{version}-1"),
                           ("Section", "games"), ("Priority", "optional"),
                           ("Architecture", architecture)):
        check(field(name) == expected, f"{name}: {field(name)!r}, not {expected!r}")
    check(re.fullmatch(r"[^<>]+ <[^<>@\s]+@[^<>@\s]+>", field("Maintainer")),
          f"the Maintainer field has no address: {field('Maintainer')!r}")
    # Computed from the programs' libraries, with the versions they need.
    depends = [entry.split()[0] for entry in field("Depends").split(", ")]
    for library in ("libc6", "libncursesw6", "libstdc++6"):
        check(library in depends, f"Depends lacks {library}: {field('Depends')}")
    description = field("Description").split("\n")
    check(description[0] == "hot-seat word-ladder game for one to nine players",
          f"the synopsis is {description[0]!r}")
    check(len(description) > 3 and all(line.startswith(" ") for line in description[1:]),
          f"the long description is missing or not indented: {description}")


# lintian's warnings that stand, each for its reason (listed in the README too):
# the package is not uploaded to Debian, so there is no ITP bug to close.
EXPECTED_LINTIAN_WARNINGS = {"initial-upload-closes-no-bugs"}


def check_lintian(package):
    """No error, and no warning beyond those expected, when lintian is
    installed; without it (it is optional) the check is said to be left out."""
    if shutil.which("lintian") is None:
        print("lintian is not installed: its check of the package is left out "
              "(apt-get install lintian)")
        return
    result = subprocess.run(["lintian", package], capture_output=True, text=True, timeout=300)
    tags = [line.split()[:3] for line in result.stdout.splitlines()
            if line[:2] in ("E:", "W:")]
    errors = [tag for kind, _, tag in tags if kind == "E:"]
    warnings = {tag for kind, _, tag in tags if kind == "W:"}
    check(not errors, f"lintian errors: {errors}\n{result.stdout}")
    check(warnings <= EXPECTED_LINTIAN_WARNINGS,
          f"lintian warnings not expected: {sorted(warnings - EXPECTED_LINTIAN_WARNINGS)}\n"
          f"{result.stdout}")
    check(result.returncode == 0 or errors, f"lintian failed: {result.stderr}")


def readelf(*arguments):
    result = subprocess.run(["readelf", "-W", *arguments], capture_output=True, text=True,
                            timeout=60)
    check(result.returncode == 0, f"readelf {' '.join(arguments)} failed: {result.stderr}")
    return result.stdout


def compiler_marks_cet(scratch):
    """Whether a program this compiler links with -fcf-protection carries the
    CET property: not where the C library's start files lack it."""
    probe = os.path.join(scratch, "cet-probe")
    result = subprocess.run(["c++", "-fcf-protection", "-x", "c++", "-", "-o", probe],
                            input="int main() { return 0; }\n", capture_output=True, text=True,
                            timeout=60)
    return result.returncode == 0 and "IBT, SHSTK" in readelf("-n", probe)


def check_hardened(binary, want_cet):
    """The marks the hardening flags leave in an executable's ELF headers."""
    name = os.path.basename(binary)
    dynamic = readelf("-d", binary)
    check("BIND_NOW" in dynamic or re.search(r"FLAGS_1\).*\bNOW\b", dynamic),
          f"{name}: not linked with -z now:\n{dynamic}")
    check(re.search(r"FLAGS_1\).*\bPIE\b", dynamic), f"{name}: not a PIE:\n{dynamic}")
    check(re.search(r"Type:\s+DYN\b", readelf("-h", binary)), f"{name}: its ELF type is not DYN")
    check(re.search(r"^\s*GNU_RELRO\b", readelf("-l", binary), re.M),
          f"{name}: no GNU_RELRO segment")
    symbols = readelf("--dyn-syms", binary)
    check("__stack_chk_fail" in symbols, f"{name}: no stack protector (__stack_chk_fail)")
    check(re.search(r"\b__\w+_chk\b", symbols.replace("__stack_chk_fail", "")),
          f"{name}: no _FORTIFY_SOURCE checks (__*_chk)")
    if want_cet:
        check("IBT, SHSTK" in readelf("-n", binary), f"{name}: no CET property (IBT, SHSTK)")


def license_text(paragraph_lines):
    """A licence's text from its continuation lines in the copyright file."""
    return "".join(("" if line == " ." else line[1:]) + "\n" for line in paragraph_lines)


def check_copyright_file(path, scowl_notice):
    """The machine-readable format: a header, a Files paragraph each for our
    files and for the word lists, and the licences' texts whole."""
    with open(path) as file:
        paragraphs = [p.split("\n") for p in file.read().rstrip("\n").split("\n\n")]
    check(paragraphs[0][0] ==
          "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/",
          f"the copyright file's header is {paragraphs[0]}")
    files = {p[0]: p for p in paragraphs if p[0].startswith("Files: ")}
    ours = files.get("Files: *", [])
    check("Copyright: 2026 The LETTER LOCKUP developers" in ours and "License: Expat" in ours,
          f"our paragraph is {ours}")
    lists = files.get("Files: data/words.3le data/words.4le data/words.5le data/COPYING.scowl", [])
    check("Copyright: 2000-2011 Kevin Atkinson" in lists, f"the word lists' paragraph is {lists}")
    licenses = {p[0]: p[1:] for p in paragraphs if p[0].startswith("License: ")}
    licenses.update({line: p[p.index(line) + 1:] for p in paragraphs for line in p
                     if line.startswith("License: ") and p[0].startswith("Files: ")
                     and p.index(line) + 1 < len(p)})
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                           "LICENSE")) as file:
        mit = file.read().split("\n\n", 2)[2]
    check(license_text(licenses.get("License: Expat", [])) == mit,
          "the MIT licence's text is not whole in the copyright file")
    with open(scowl_notice) as file:
        check(file.read().rstrip("\n") + "\n" in license_text(licenses.get("License: SCOWL", [])),
              "SCOWL's notice is not whole in the copyright file")


def check_unpacked_files(root):
    check_copyright_file(os.path.join(root, "usr/share/doc/letter-lockup/copyright"),
                         os.path.join(root, "usr/share/games/letter-lockup/COPYING.scowl"))
    for page in ("letter-lockup", "letter-lockup-ladder"):
        with gzip.open(os.path.join(root, f"usr/share/man/man6/{page}.6.gz"), "rt") as file:
            title = next((line for line in file if line.startswith(".TH ")), "")
            check(title.startswith(f".TH {page.upper()} 6"),
                  f"{page}.6.gz is not the man page of {page} in section 6")
    # The packaged ladder runs (its libraries resolve) and accepts the packaged list.
    words = os.path.join(root, "usr/share/games/letter-lockup/words.4le")
    result = subprocess.run([os.path.join(root, "usr/games/letter-lockup-ladder"), "--check", words],
                            capture_output=True, text=True, timeout=30)
    check(result.returncode == 0 and "valid" in result.stdout,
          f"ladder --check on the packaged list: status {result.returncode}, "
          f"{result.stdout}{result.stderr}")
    # Installed, it names itself by its installed name.
    result = subprocess.run([os.path.join(root, "usr/games/letter-lockup-ladder"), "--chek"],
                            capture_output=True, text=True, timeout=30)
    check(result.returncode == 2 and result.stderr.startswith(
        "letter-lockup-ladder: unknown option '--chek'\n"
        "Usage: letter-lockup-ladder WORDFILE START TARGET\n"), f"a wrong option: {result!r}")


def test_debian_package(arguments):
    scratch = tempfile.mkdtemp(prefix="lockup-package-")
    try:
        package = build_package(arguments)
        check_file_list(package)
        check_control_fields(package, project_version(arguments.build_dir))
        check_lintian(package)

        root = os.path.join(scratch, "root")
        dpkg_deb("-x", package, root)
        check_unpacked_files(root)
        with gzip.open(os.path.join(root, "usr/share/doc/letter-lockup/changelog.Debian.gz"),
                       "rt") as file:
            changelog = file.read()
        check(changelog.startswith(f"letter-lockup ({project_version(arguments.build_dir)}-1) ")
              and f"\n -- {dpkg_deb('-f', package, 'Maintainer').strip()}  " in changelog,
              f"changelog.Debian.gz: {changelog!r}")
        want_cet = compiler_marks_cet(scratch)
        for binary in ("usr/lib/games/letter-lockup/letter-lockup", "usr/games/letter-lockup-ladder"):
            check_hardened(os.path.join(root, binary), want_cet)
        version = project_version(arguments.build_dir)
        # The launcher hands its arguments on to the game.
        result = subprocess.run([os.path.join(root, "usr/games/letter-lockup"), "--version"],
                                capture_output=True, text=True, timeout=30, cwd=scratch)
        check(result.returncode == 0
              and result.stdout.startswith(f"letter-lockup {version}\nCopyright (c) 2026 ")
              and "\nLicense MIT: " in result.stdout,
              f"letter-lockup --version: status {result.returncode}, {result.stdout!r}")

        # Started from an empty directory, the game plays with the packaged lists.
        plays_from_an_empty_directory(
            scratch, os.path.join(root, "usr"),
            os.path.join(root, "usr/share/games/letter-lockup/words.4le"), "packaged",
            bin_dir="games")
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    run([test_debian_package])
