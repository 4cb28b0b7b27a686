# The two commands of the README, plus the reference service and the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test bench service clean

setup:
	@bash tools/setup.sh

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

# Test discovery runs the test programs at build time: no display needed.
build test: export QT_QPA_PLATFORM = offscreen

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	cd $(BUILD)/Moxaline && ./Moxaline

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

service: build
	@bash service/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
