# make play: set up, build and start the game.  make test: set up, build, run every test (plain and sanitized).
ARGS ?=
.PHONY: setup setup-web build build-game build-asan build-fuzz play test test-plain test-asan fuzz pacing package install web clean

setup:
	@./tools/setup.sh

# What the browser tests need besides (playwright-core through npm ci).
setup-web:
	@./tools/setup.sh --web

build: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default

build-asan: setup
	@cmake --preset asan >/dev/null
	@cmake --build --preset asan

# The fuzz targets' build (clang-19 with libFuzzer, ASan and UBSan), which the fuzz tests run.
build-fuzz: setup
	@cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

# Only the game and what it installs with (not the WebAssembly build, the tests or the tools).
build-game: setup
	@cmake --preset default >/dev/null
	@cmake --build --preset default --target hollowmere

play: build-game
	./build/hollowmere $(ARGS)

test-plain: setup-web build build-fuzz
	ctest --preset default

test-asan: build-asan
	ctest --preset asan

test: test-plain test-asan

# A longer exploring run of every fuzz target (FUZZ_SECONDS each, default 300), from the kept inputs; make test
# runs them only for a fixed number of runs from a fixed seed. Keep what it finds in tests/fuzz/corpus.
FUZZ_SECONDS ?= 300
fuzz: build build-fuzz
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/scripts/fuzz_inputs.sh build/hollowmere .
	FUZZ_SECONDS=$(FUZZ_SECONDS) bash tests/scripts/fuzz_scene_loader.sh build/hollowmere .

# The pacing plot and CSV files in docs/pacing, after a change to a table: 42 days of the three named habits
# and the habit files beside them, each from three random seeds.
pacing: build
	./build/hollowmere simulate eager hourly daily docs/pacing/*.habit --days 42 --seeds 3 --out docs/pacing $(ARGS)

# A .deb of the installed layout (build/hollowmere_VERSION_ARCH.deb), its dependencies read off the program.
package: build
	cd build && cpack -G DEB

# The browser front end: builds build/web (the game in WebAssembly, its content bundle, the desktop's
# frames) from the shipped content and serves it on localhost, compressed and cached as the page wants
# (tools/web/serve.py). WEB_PORT=8081 serves on another port; WEB_BIND=0.0.0.0 lets a phone on the same
# network open it.
WEB_PORT ?= 8080
WEB_BIND ?= 127.0.0.1
web: setup-web build
	bash tools/web/build_web.sh build/hollowmere . build/web
	@echo "open http://localhost:$(WEB_PORT)/ (?lang=zh or ?lang=en for another language, ?now=2026-01-01T09:00:00Z for another time, ?frames for the desktop's frames)"
	/usr/bin/python3 tools/web/serve.py --port $(WEB_PORT) --bind $(WEB_BIND) build/web

# Installs into PREFIX (default /usr/local): games/hollowmere, share/games/hollowmere, the desktop entry, icons, man page.
PREFIX ?= /usr/local
install: build
	cmake --install build --prefix $(PREFIX) --strip

clean:
	rm -rf build build-asan build-fuzz
