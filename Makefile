# Everyday commands; the build itself lives in CMake (see CMakePresets.json).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build play test clean

all: build

build:
	cmake --preset release
	cmake --build --preset release -j $(JOBS)

play: build
	./build/dadi

test: build
	ctest --preset release -j $(JOBS)
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

clean:
	rm -rf build build-sanitize
