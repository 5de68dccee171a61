# Radix: build, test and run. Every target installs what it needs first.
JOBS ?= $(shell nproc)
BUILD := build/release
ASAN := build/asan-ubsan
FUZZ := build/fuzz
FUZZ_SECONDS ?= 30
MINUTES ?= 30

.PHONY: all deps configure build run test package asan-test bench bench-peers fuzz fuzz-ci soak screenshots clean

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake --preset release >/dev/null

build: configure
	@cmake --build --preset release -j $(JOBS)

run: build
	@scripts/run-app.sh $(BUILD)

test: build
	@ctest --preset release -j $(JOBS)

# The Debian package of the release build: build/release/radix_<version>_<arch>.deb.
package: build
	@cd $(BUILD) && cpack -G DEB

asan-test: deps
	@cmake --preset asan-ubsan >/dev/null
	@cmake --build --preset asan-ubsan -j $(JOBS)
	@ctest --preset asan-ubsan -j $(JOBS) -LE gui

bench: deps
	@cmake --preset release >/dev/null
	@cmake --build --preset release -j $(JOBS) --target benchmarks
	@scripts/run-benchmarks.sh $(BUILD)

# The engine beside muparser, libqalculate and python3's eval (not part of test).
bench-peers:
	@RADIX_PEERS=1 scripts/install-deps.sh
	@cmake --preset peers >/dev/null
	@cmake --build --preset peers -j $(JOBS) --target radix_peers
	@build/peers/bench/peers/radix_peers

fuzz:
	@RADIX_FUZZ=1 scripts/install-deps.sh
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz -j $(JOBS)
	@scripts/run-fuzz.sh $(FUZZ) $(FUZZ_SECONDS)

# The window under a virtual display, driven at random for MINUTES minutes (not part of test).
soak: build
	@RADIX_SOAK=1 scripts/install-deps.sh
	@scripts/soak.sh $(BUILD) $(MINUTES)

screenshots: build
	@scripts/screenshots.sh $(BUILD)

clean:
	rm -rf build
