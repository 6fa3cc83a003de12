# The two commands a player or developer needs: `make play` and `make test`.
# Everything else is a convenience over CMake and CTest.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# A developer's build stops at a warning of ours (a plain cmake build does not).
DEVELOPER_FLAGS := -DLOCKUP_WARNINGS_AS_ERRORS=ON

.PHONY: all play test build configure configure-tests check-tools check-play-tools clean format
.PHONY: test-sanitize soak fuzz fuzz-replay valgrind build-release package dist

all: build

check-tools:
	@sh tools/check-tools.sh test

check-play-tools:
	@sh tools/check-tools.sh play

# Configured without a word on the tests, the build has them when GoogleTest
# is found and leaves them out when it is not.
$(BUILD_DIR)/CMakeCache.txt:
	cmake -S . -B $(BUILD_DIR) $(DEVELOPER_FLAGS) $(CMAKE_FLAGS)

configure: $(BUILD_DIR)/CMakeCache.txt

# A build first configured without the tests (by `make play` where GoogleTest
# is missing) is configured again with them.
configure-tests: check-tools
	@$(MAKE) --no-print-directory configure
	@grep -q '^LOCKUP_BUILD_TESTS:BOOL=ON$$' $(BUILD_DIR)/CMakeCache.txt || \
	  cmake -S . -B $(BUILD_DIR) -DLOCKUP_BUILD_TESTS=ON

build: configure-tests
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# Only what playing needs: the game alone is built, the tests' tools are not
# asked for. The game reads its word lists from the current directory.
play: check-play-tools
	@$(MAKE) --no-print-directory configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS) --target letter-lockup
	cd data && ../$(BUILD_DIR)/letter-lockup

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error --parallel $(JOBS)

format:
	clang-format -i $$(git ls-files '*.cpp' '*.h')

clean:
	rm -rf $(BUILD_DIR)

# Every test again, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer (CMakePresets.json). Reports are written to files
# in the build directory, so that one from a program run inside tmux is seen
# too; any report fails the run.
SANITIZE_DIR := build-sanitize

test-sanitize:
	@sh tools/check-tools.sh sanitize
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS)
	@rm -f $(SANITIZE_DIR)/sanitizer-report.*
	@status=0; ctest --preset sanitize --parallel $(JOBS) || status=$$?; \
	  sh tools/sanitizer-reports.sh $(SANITIZE_DIR) || status=1; exit $$status

# The solver and puzzle-dealing benchmarks (Google Benchmark), in a build of
# their own with optimisation.
BENCH_DIR := build-bench
.PHONY: bench

bench:
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLOCKUP_BUILD_BENCHMARKS=ON \
	  -DLOCKUP_BUILD_TESTS=OFF $(DEVELOPER_FLAGS) $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) --target lockup_bench --parallel $(JOBS)
	$(BENCH_DIR)/bench/lockup_bench $(BENCH_FLAGS)

# More soak games than the test run's: `make soak GAMES=10000 SEED=7`, in the
# sanitizer build. A failed game is repeated with the --seed and --first it
# names.
GAMES ?= 2000
SEED ?= 1

soak:
	@sh tools/check-tools.sh sanitize
	cmake --preset sanitize
	cmake --build --preset sanitize --parallel $(JOBS) --target lockup-soak
	@rm -f $(SANITIZE_DIR)/sanitizer-report.*
	@status=0; ASAN_OPTIONS=detect_leaks=1:log_path=$(CURDIR)/$(SANITIZE_DIR)/sanitizer-report \
	  UBSAN_OPTIONS=print_stacktrace=1:log_path=$(CURDIR)/$(SANITIZE_DIR)/sanitizer-report \
	  $(SANITIZE_DIR)/tests/soak/lockup-soak --games $(GAMES) --seed $(SEED) || status=$$?; \
	  sh tools/sanitizer-reports.sh $(SANITIZE_DIR) || status=1; exit $$status

# The libFuzzer targets, each for FUZZ_SECONDS, from their seeds and the corpus
# kept in the build directory; a crash leaves its input in build-fuzz/crashes.
FUZZ_DIR := build-fuzz
FUZZ_SECONDS ?= 60
FUZZERS := word_list_file_fuzzer ladder_lines_fuzzer turn_keys_fuzzer

fuzz:
	@sh tools/check-tools.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS) --target $(FUZZERS)
	@mkdir -p $(FUZZ_DIR)/crashes
	@for fuzzer in $(FUZZERS); do \
	  mkdir -p $(FUZZ_DIR)/corpus/$$fuzzer; \
	  log=$(FUZZ_DIR)/$$fuzzer.log; \
	  $(FUZZ_DIR)/fuzz/$$fuzzer -max_total_time=$(FUZZ_SECONDS) -max_len=1024 \
	    -print_final_stats=1 -artifact_prefix=$(FUZZ_DIR)/crashes/$$fuzzer- \
	    $(FUZZ_DIR)/corpus/$$fuzzer fuzz/seeds/$$fuzzer >$$log 2>&1 || \
	    { tail -40 $$log; echo "$$fuzzer failed; its input is in $(FUZZ_DIR)/crashes"; exit 1; }; \
	  echo "$$fuzzer: $$(grep -h number_of_executed_units $$log | sed 's/.*: *//') inputs" \
	    "in $(FUZZ_SECONDS) s, no crash"; \
	done

# Every seed and every input that once crashed a fuzzer, run once each.
fuzz-replay:
	@sh tools/check-tools.sh fuzz
	cmake --preset fuzz
	cmake --build --preset fuzz --parallel $(JOBS) --target $(FUZZERS)
	@for fuzzer in $(FUZZERS); do \
	  log=$(FUZZ_DIR)/$$fuzzer-replay.log; \
	  $(FUZZ_DIR)/fuzz/$$fuzzer -runs=0 fuzz/seeds/$$fuzzer >$$log 2>&1 || \
	    { tail -40 $$log; echo "$$fuzzer failed on a seed"; exit 1; }; \
	  echo "$$fuzzer: $$(ls fuzz/seeds/$$fuzzer | wc -l) seeds, no crash"; \
	done

# Everything built as a packager builds it, optimised (Release) by GCC, with
# warnings as errors in build-release/: GCC warns at -O3 of things it does not
# see at the developer build's -O2.
build-release:
	@sh tools/check-tools.sh
	cmake --preset release
	cmake --build --preset release --parallel $(JOBS)

# The Debian package, installed under the games layout (/usr/games,
# /usr/share/games): build-package/letter-lockup_<version>-1_<arch>.deb.
package:
	@sh tools/check-tools.sh package
	cmake --preset package
	cmake --build --preset package --parallel $(JOBS) --target package

# The source tarball of the commit checked out, $(BUILD_DIR)/letter-lockup-<version>.tar.gz;
# unpacked, it builds and tests with `make play` and `make test` as a clone does.
VERSION = $(shell sed -n -E 's/^project.letter_lockup VERSION ([0-9.]+).*/\1/p' CMakeLists.txt)
dist:
	@git diff --quiet HEAD -- || echo "make dist: changes not committed are left out of the tarball"
	@mkdir -p $(BUILD_DIR)
	git archive --format=tar.gz --prefix=letter-lockup-$(VERSION)/ \
	  -o $(BUILD_DIR)/letter-lockup-$(VERSION).tar.gz HEAD
	@echo "$(BUILD_DIR)/letter-lockup-$(VERSION).tar.gz"

# Whole scripted games under valgrind's memcheck (part of `make test` too).
valgrind: build
	@sh tools/check-tools.sh valgrind
	ctest --test-dir $(BUILD_DIR) --output-on-failure --no-tests=error -L valgrind
