# The two commands of the README, plus the package, the fuzz targets, the reference service and
# the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test package fuzz-build fuzz killtest bench service clean
FUZZ_SECONDS ?= 300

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

# The package and the fuzz targets are built first, so their tests run too.
test: build package fuzz-build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

# moxaline_<version>_<arch>.deb (the game) and moxaline-service_<version>_<arch>.deb.
package: build
	@cmake --build $(BUILD) --target package

# The libFuzzer targets (clang, AddressSanitizer, UndefinedBehaviorSanitizer) in $(BUILD)/fuzz.
fuzz-build: build
	@cmake -S fuzz -B $(BUILD)/fuzz -DCMAKE_CXX_COMPILER=clang++ -DMOXALINE_BUILD=$(abspath $(BUILD)) >/dev/null
	@cmake --build $(BUILD)/fuzz -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS (300 unless given), with executions and coverage.
fuzz: fuzz-build
	@bash fuzz/run.sh $(BUILD)/fuzz $(FUZZ_SECONDS)

# The kill test with 1000 kills per saved file (make test runs 150).
killtest: build
	cd $(BUILD) && MOXALINE_KILL_ROUNDS=1000 QT_QPA_PLATFORM=offscreen ctest -R SavesSurviveKill --output-on-failure

bench: build
	@for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b" || exit 1; fi; \
	done

service: build
	@bash service/run.sh $(BUILD)

clean:
	rm -rf $(BUILD)
