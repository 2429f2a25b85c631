# TRESSLIN: make run | make test | make package | make bench | make bench-start | make bench-session | make fuzz | make deps
BUILD      ?= build
JOBS       ?= $(shell nproc)
CMAKE_ARGS ?=

.PHONY: all deps configure build run test package asan bench bench-start bench-session fuzz clean

all: build

deps:
	@scripts/deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/bin/tresslin

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# A .deb of the programs and what the desktop needs of them (build/tresslin_VERSION_ARCH.deb).
package: build
	cd $(BUILD) && cpack -G DEB

# The whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
asan:
	$(MAKE) test BUILD=build-asan CMAKE_ARGS="-DTRESSLIN_SANITIZE=ON -DTRESSLIN_BENCH=OFF $(CMAKE_ARGS)"

# Each case's time is printed beside its raw baseline's (open against a raw read, save against a
# raw write, sync and rename; a painted list against a short one) as the ratio of the medians of
# the repetitions. The repetitions of all cases are interleaved, so a busy spell of the machine
# falls on both sides of a ratio instead of on one case's run.
BENCH_ARGS ?= --benchmark_repetitions=7 --benchmark_enable_random_interleaving=true
bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESSLIN_BENCH=ON \
	  -DTRESSLIN_GUI=OFF -DTRESSLIN_TESTS=OFF
	cmake --build build-bench -j $(JOBS) --target tresslin-bench
	build-bench/bin/tresslin-bench $(BENCH_ARGS)

# Start-up against a bare Qt main window with the same menus, toolbar and status bar.
bench-start: deps
	cmake -S . -B build-bench-start -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESSLIN_BENCH=ON \
	  -DTRESSLIN_TESTS=OFF
	cmake --build build-bench-start -j $(JOBS) --target tresslin-startbench
	build-bench-start/bin/tresslin-startbench

# A long session's memory: the heap kept by each open and close of a log after the first.
bench-session: deps
	cmake -S . -B build-bench-start -G Ninja -DCMAKE_BUILD_TYPE=Release -DTRESSLIN_BENCH=ON \
	  -DTRESSLIN_TESTS=OFF
	cmake --build build-bench-start -j $(JOBS) --target tresslin-sessionbench
	build-bench-start/bin/tresslin-sessionbench

FUZZ_SECONDS ?= 60
fuzz: deps
	CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
	  -DTRESSLIN_FUZZ=ON -DTRESSLIN_GUI=OFF -DTRESSLIN_TESTS=OFF -DTRESSLIN_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz-log-reader
	mkdir -p fuzz/corpus
	build-fuzz/bin/fuzz-log-reader -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=2048 -max_len=204800 \
	  fuzz/corpus fuzz/seeds

clean:
	rm -rf build build-asan build-bench build-bench-start build-fuzz
