# make play: set up, build and start the game.  make test: set up, build, run every test (plain and sanitized).
ARGS ?=
.PHONY: setup build build-asan play test test-plain test-asan package install clean

setup:
	@./tools/setup.sh

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

play: build
	./build/hollowmere $(ARGS)

test-plain: build
	ctest --preset default

test-asan: build-asan
	ctest --preset asan

test: test-plain test-asan

# A .deb of the installed layout (build/hollowmere_VERSION_ARCH.deb), its dependencies read off the program.
package: build
	cd build && cpack -G DEB

# Installs into PREFIX (default /usr/local): bin/hollowmere, share/hollowmere, the desktop entry and the icon.
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix $(PREFIX) --strip

clean:
	rm -rf build build-asan
