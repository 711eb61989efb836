# The two set-up commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
RUN_ARGS ?=

.PHONY: deps configure build test run bench clean

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null

build: configure
	@cmake --build $(BUILD_DIR)

test: build
	@ctest --test-dir $(BUILD_DIR) --output-on-failure -j 4

run: build
	@echo "Starting vellomir $(RUN_ARGS)"
	@$(BUILD_DIR)/vellomir $(RUN_ARGS)

bench: build
	@$(BUILD_DIR)/vellomir-bench

clean:
	@rm -rf $(BUILD_DIR)
