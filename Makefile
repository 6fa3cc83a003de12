# The two commands a player or developer needs: `make play` and `make test`.
# Everything else is a convenience over CMake and CTest.

BUILD_DIR ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=

.PHONY: all play test build configure check-tools clean format
.PHONY: test-sanitize

all: build

check-tools:
	@sh tools/check-tools.sh

$(BUILD_DIR)/CMakeCache.txt: | check-tools
	cmake -S . -B $(BUILD_DIR) $(CMAKE_FLAGS)

configure: $(BUILD_DIR)/CMakeCache.txt

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

# The game reads its word lists from the current directory.
play: build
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
	  -DLOCKUP_BUILD_TESTS=OFF $(CMAKE_FLAGS)
	cmake --build $(BENCH_DIR) --target lockup_bench --parallel $(JOBS)
	$(BENCH_DIR)/bench/lockup_bench $(BENCH_FLAGS)
