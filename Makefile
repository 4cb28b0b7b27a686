# The two commands of the README, plus the package, the fuzz targets, the reference service and
# the benchmarks.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: setup configure build run test test-sanitized test-asan test-tsan package fuzz-build fuzz killtest bench service clean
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

# Every test under the sanitizers, each sanitizer in a build of its own: $(BUILD)/asan with
# AddressSanitizer and UndefinedBehaviorSanitizer (every test program and the service they start),
# then $(BUILD)/tsan with ThreadSanitizer (the test programs where threads meet). Only what the
# tests need is built. What Qt and the other uninstrumented libraries do is told to the runs by the
# files of tests/sanitizers/.
test-sanitized: test-asan test-tsan

SANITIZER_FILES := $(abspath tests/sanitizers)
test-asan test-tsan: export QT_QPA_PLATFORM = offscreen
test-asan test-tsan: export UBSAN_OPTIONS = print_stacktrace=1:halt_on_error=1
test-asan: export ASAN_OPTIONS = detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1
test-asan: export LSAN_OPTIONS = suppressions=$(SANITIZER_FILES)/leaks.supp:print_suppressions=0
test-tsan: export TSAN_OPTIONS = suppressions=$(SANITIZER_FILES)/threads.supp:halt_on_error=1:second_deadlock_stack=1:print_suppressions=0

# sanitized_tests(folder, sanitizer): configure, build the test programs, run them.
define sanitized_tests
	@cmake -S . -B $(BUILD)/$(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g" \
	  -DMOXALINE_SANITIZE=$(2) -DMOXALINE_BENCH=OFF >/dev/null
	@cmake --build $(BUILD)/$(1) -j $(JOBS) --target moxtestprograms
	cd $(BUILD)/$(1) && ctest --output-on-failure -j $(JOBS)
endef

test-asan: setup
	$(call sanitized_tests,asan,address)

test-tsan: setup
	$(call sanitized_tests,tsan,thread)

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
