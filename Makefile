# Wraps set-up, CMake and CTest. `make run` and `make test` are the two commands a new user needs.
JOBS  ?= $(shell nproc)
LIST  ?= examples/Tiere.txt
BUILD ?= build
ASAN  ?= build-asan
BENCH ?= build-bench

export XDG_RUNTIME_DIR ?= $(CURDIR)/$(BUILD)/runtime
# ccache finds a compile again from any clone and any build folder: paths are taken relative to the
# source tree and the build folder is left out of the hash (it only names the debug information's folder).
export CCACHE_BASEDIR ?= $(CURDIR)
export CCACHE_NOHASHDIR ?= 1
# Precompiled headers: ccache compares the headers' contents, not their times or the macros they define.
export CCACHE_SLOPPINESS ?= pch_defines,time_macros,include_file_mtime,include_file_ctime

.PHONY: setup build run test test-normal test-asan bench deb format format-check clean

setup:
	@./scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXOMAND_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@if [ -z "$$DISPLAY$$WAYLAND_DISPLAY" ]; then \
	  echo "No display: run this from a desktop session, or try 'xvfb-run make run'."; exit 1; fi
	./$(BUILD)/lexomand $(LIST)

test: test-normal test-asan

test-normal: build
	@mkdir -p $(BUILD)/runtime && chmod 700 $(BUILD)/runtime
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-asan: setup
	cmake -S . -B $(ASAN) -DCMAKE_BUILD_TYPE=Debug -DLEXOMAND_SANITIZE=ON -DLEXOMAND_WERROR=ON >/dev/null
	cmake --build $(ASAN) -j $(JOBS)
	@mkdir -p $(BUILD)/runtime && chmod 700 $(BUILD)/runtime
	cd $(ASAN) && QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp ctest --output-on-failure -j $(JOBS)

bench: setup
	cmake -S . -B $(BENCH) -DCMAKE_BUILD_TYPE=Release -DLEXOMAND_BENCH=ON >/dev/null
	cmake --build $(BENCH) -j $(JOBS)
	@set -e; for b in $(BENCH)/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then QT_QPA_PLATFORM=offscreen "$$b"; fi; done

# A Debian package of the release build, installing to /usr: build/lexomand_<version>_<arch>.deb.
deb: setup
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLEXOMAND_WERROR=ON >/dev/null
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && cpack -G DEB

# Every C++ file of the tree in the project's format (.clang-format).
SOURCES = $(shell git ls-files '*.cpp' '*.h')
format:
	clang-format -i $(SOURCES)

format-check: setup
	clang-format --dry-run --Werror $(SOURCES)

clean:
	rm -rf $(BUILD) $(ASAN) $(BENCH)
