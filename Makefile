# The set-up commands: `make run`, `make test` and `make bench`.
#   run    builds the program folder only (BUILD/bin) and starts the workbench
#   test   builds the program folder and the tests, runs every test headless
#   bench  builds the benchmarks (with the libraries they load) and runs them
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test bench deps konfig programm build

deps:
	bash scripts/install-deps

konfig: deps
	cmake -S . -B $(BUILD) -G Ninja

programm: konfig
	cmake --build $(BUILD) -j $(JOBS) --target programm

run: programm
	$(BUILD)/bin/kelvadra

test: konfig
	cmake --build $(BUILD) -j $(JOBS) --target programm tests/all
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: konfig
	bash scripts/install-bench-deps
	cmake --build $(BUILD) -j $(JOBS) --target bench/all
	set -e; for b in $(BUILD)/bench/*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then "$$b"; fi; done

# Everything: program folder, tools, tests and benchmarks.
build: konfig
	cmake --build $(BUILD) -j $(JOBS)
