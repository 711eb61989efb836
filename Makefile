# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
RUN_ARGS ?=
# Warnings are errors while we develop and in CI; `make WERROR=OFF ...` builds past them.
WERROR ?= ON

.PHONY: deps configure build test run bench fuzz storm pacing audio clang-check package clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
		-DVELLOMIR_WARNINGS_AS_ERRORS=$(WERROR) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j 4

# A player needs only the game: the tests and benchmarks are built by `make test` and `make bench`.
run: configure
	@cmake --build $(BUILD_DIR) --target vellomir
	@$(BUILD_DIR)/vellomir $(RUN_ARGS)

bench: configure
	@cmake --build $(BUILD_DIR) --target vellomir-bench
	@$(BUILD_DIR)/vellomir-bench

# The window killed at 20 random moments of play with the game's own 30 s save interval (about 13
# minutes); `make test` runs the same storm with a save every 2 s.
storm: build
	@VELLOMIR_LONG_STORM=1 $(BUILD_DIR)/vellomir-qt-tests --gtest_filter='WindowKillStorm.*'

# The long pacing runs (three seeds, two hours of play and 90 days of mixed play) and their table, as
# docs/pacing.md gives it (about a quarter of an hour).
pacing: build
	@bash scripts/pacing-report

# Writes every sound effect and theme again from tools/audio and reports their loudness.
audio:
	@bash scripts/install-deps --audio
	@/usr/bin/python3 tools/audio/make_audio.py

# The save file fuzzer, built with clang in a build of its own, run for FUZZ_SECONDS.
FUZZ_SECONDS ?= 60
fuzz:
	@bash scripts/install-deps --fuzz
	@cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVELLOMIR_WARNINGS_AS_ERRORS=$(WERROR) -DVELLOMIR_BUILD_FUZZERS=ON -DVELLOMIR_BUILD_TESTS=OFF -DVELLOMIR_BUILD_BENCH=OFF -DVELLOMIR_BUILD_APP=OFF >/dev/null
	@cmake --build build-fuzz --target vellomir-fuzz-save-file
	@mkdir -p build-fuzz/corpus
	@build-fuzz/vellomir-fuzz-save-file -max_total_time=$(FUZZ_SECONDS) -max_len=262144 build-fuzz/corpus fuzz/seeds

# The .deb of the game (build/vellomir_VERSION_ARCH.deb), checked by installing it in a staging folder and
# playing it there.
package: configure
	@cmake --build $(BUILD_DIR) --target vellomir vellomir-icons
	@cd $(BUILD_DIR) && cpack >/dev/null
	@bash packaging/check-installed-game $(BUILD_DIR) --deb "$$(ls -t $(BUILD_DIR)/vellomir_*.deb | head -n 1)"

# The game, the window and the headless driver compiled with clang as well (`build-clang/`), warnings as errors.
clang-check:
	@bash scripts/install-deps --clang
	@cmake -S . -B build-clang -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
		-DVELLOMIR_WARNINGS_AS_ERRORS=ON -DVELLOMIR_BUILD_TESTS=OFF -DVELLOMIR_BUILD_BENCH=OFF >/dev/null
	@cmake --build build-clang --target vellomir vellomir-headless

clean:
	@rm -rf $(BUILD_DIR) build-fuzz build-clang
