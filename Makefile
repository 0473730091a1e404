# Everyday commands; the build itself lives in CMake (see CMakePresets.json).
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
MINGW := $(shell command -v x86_64-w64-mingw32-g++-posix 2>/dev/null)
WINE := $(firstword $(wildcard /usr/lib/wine/wine64) $(shell command -v wine64 wine 2>/dev/null))

FUZZ_TIME ?= 600

# The packages' only time: the last commit's, so that two builds of one
# commit give the same bytes (the reproducible-builds convention). A source
# archive made by git archive has it in packaging/commit-time; a checkout, in
# git; anything else takes the changelog's date, as Debian's own tools do.
SOURCE_DATE_EPOCH ?= $(shell grep -x '[0-9][0-9]*' packaging/commit-time 2>/dev/null || \
  git log -1 --format=%ct 2>/dev/null || \
  date -d "$$(sed -n 's/^ -- .*>  //p' packaging/debian/changelog.in)" +%s 2>/dev/null)
ifneq ($(SOURCE_DATE_EPOCH),)
export SOURCE_DATE_EPOCH
endif

.PHONY: all build play test test-native test-portable test-sanitize test-windows test-package \
	test-reproducible test-web web web-page windows \
	deb package fuzz bench screenshots clean

all: build

# Extra cache settings for the configure steps (the reproducibility check
# builds the packages again without the tests).
CONFIGURE_ARGS ?=

build:
	cmake --preset release $(CONFIGURE_ARGS)
	cmake --build --preset release -j $(JOBS)

play: build
	./build/dadi

# Every stage in turn, each one's time said as it ends and all of them at the end.
TEST_STAGES := test-native test-portable test-sanitize test-windows test-package test-reproducible test-web
test:
	@times=""; for stage in $(TEST_STAGES); do \
	  start=$$(date +%s); \
	  $(MAKE) --no-print-directory $$stage || exit 1; \
	  line="$$stage: $$(( $$(date +%s) - start )) s"; \
	  echo "== $$line"; times="$$times$$line\n"; \
	done; printf "\nTime of each stage:\n$$times"

test-native: build
	ctest --preset release -j $(JOBS)

# The console built from POSIX calls alone, through the tests of the real
# program: the in-process tests link no POSIX code, and are not built again.
test-portable:
	cmake --preset portable
	cmake --build --preset portable -j $(JOBS) --target dadi dadi_quick dadi_e2e_tests
	ctest --preset portable -j $(JOBS)

test-sanitize:
	cmake --preset sanitize
	cmake --build --preset sanitize -j $(JOBS)
	ctest --preset sanitize -j $(JOBS)

windows:
	cmake --preset windows $(CONFIGURE_ARGS)
	cmake --build --preset windows -j $(JOBS)

# The Windows build and its tests need the MinGW-w64 cross compiler and wine.
test-windows:
ifneq ($(and $(MINGW),$(WINE)),)
	$(MAKE) --no-print-directory windows
	ctest --preset windows
else
	@echo "Windows tests skipped: install g++-mingw-w64-x86-64 and wine64 to run them"
endif

# The web page: Debian's emscripten (whose tools look for Debian's node
# modules) and the terminal emulator from package-lock.json.
EMCC := $(shell command -v emcc 2>/dev/null)
WEB_ENV := NODE_PATH=/usr/share/nodejs
WEB_PORT ?= 8000

node_modules/.package-lock.json: package.json package-lock.json
	npm ci --no-audit --no-fund

web-page: node_modules/.package-lock.json
	$(WEB_ENV) cmake --preset web
	$(WEB_ENV) cmake --build --preset web -j $(JOBS)

# Serves build-web/ on 127.0.0.1 (another port when that one is taken).
web: web-page
	python3 cmake/web/serve.py build-web $(WEB_PORT)

# The in-process tests under node, and the page in Chromium.
test-web:
ifneq ($(EMCC),)
	$(MAKE) --no-print-directory web-page
	$(WEB_ENV) ctest --preset web -j $(JOBS)
else
	@echo "Web tests skipped: install emscripten and chromium to run them"
endif

# CPack writes its archives' own members with the umask's permissions, and a
# zip's times in local time: the packages are made under one umask and in
# UTC, whatever the builder's.
deb: build
	cd build && umask 022 && TZ=UTC cpack

# The Debian package, and the Windows zip when the cross compiler is there.
package: deb
ifneq ($(MINGW),)
	$(MAKE) --no-print-directory windows
	cd build-windows && umask 022 && TZ=UTC cpack
else
	@echo "Windows zip skipped: install g++-mingw-w64-x86-64 to make it"
endif

test-package: deb
	tests/install/package_test.sh build/packages/dadi_*_amd64.deb

# The packages built again in another folder, later, with another umask,
# time zone and locale: the same bytes.
test-reproducible: package
	tests/install/reproducible_test.sh .

# Start-up, key latency, wait precision, CPU, memory and child processes.
bench: build
	cmake --build --preset release --target dadi_terminal_bench dadi_startup_bench
	cmake --preset portable
	cmake --build --preset portable --target dadi
	tests/bench/run_bench.sh build build-portable
ifneq ($(EMCC),)
	$(MAKE) --no-print-directory web-page
	@echo
	@echo "The web page, in headless Chromium:"
	node tests/bench/web_bench.mjs
endif

# The README's pictures, from the real game in xterm on a virtual display.
screenshots: build
	doc/screenshots/make_screenshots.sh build/dadi doc/screenshots

# Each fuzz target for its share of FUZZ_TIME seconds (clang with libFuzzer,
# ASan and UBSan), from its kept corpus (tests/fuzz/corpus/TARGET); what it
# finds new goes to build-fuzz/corpus/TARGET, a failing input beside it.
FUZZ_TARGETS := game line_editing terminal_front layout input_reads
fuzz:
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	@for target in $(FUZZ_TARGETS); do \
	  mkdir -p build-fuzz/corpus/$$target; \
	  echo "fuzzing $$target for $$(( $(FUZZ_TIME) / $(words $(FUZZ_TARGETS)) )) s"; \
	  ./build-fuzz/tests/fuzz/dadi_fuzz_$$target -max_total_time=$$(( $(FUZZ_TIME) / $(words $(FUZZ_TARGETS)) )) \
	    -timeout=10 -print_final_stats=1 -artifact_prefix=build-fuzz/$$target- \
	    build-fuzz/corpus/$$target tests/fuzz/corpus/$$target || exit 1; \
	done

clean:
	rm -rf build build-portable build-sanitize build-windows build-fuzz build-wasm build-web
