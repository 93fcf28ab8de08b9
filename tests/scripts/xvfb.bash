# Sourced by the window tests: a virtual display of our own for this test alone. Xvfb picks a free
# display number itself and reports it (-displayfd), so tests running side by side never race for one,
# and the test waits for that report instead of sleeping a fixed time.
# start_display WORKDIR: exports DISPLAY; the server is stopped when the test exits. XVFB_SCREEN
# (default 1280x1024x24) sets the screen's size.
start_display() {
  local work=$1
  if ! command -v Xvfb >/dev/null; then
    echo "Xvfb is missing: run tools/setup.sh (Debian package xvfb)" >&2
    exit 1
  fi
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$work"' EXIT
  # Generous: under the sanitizers with the whole suite running, the server can take a while to start.
  local waited=0
  until grep -q '^[0-9]' "$work/display" 2>/dev/null; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null; then
      echo "Xvfb ended before reporting its display:" >&2
      cat "$work/xvfb.log" >&2
      exit 1
    fi
    if [ "$waited" -ge 1200 ]; then
      echo "Xvfb reported no display within 120 s" >&2
      exit 1
    fi
    sleep 0.1
    waited=$((waited + 1))
  done
  export DISPLAY=":$(head -n1 "$work/display")"
}

# window_env BIN SRC: the environment for the game's window under the virtual display; sets $preload
# for LD_PRELOAD.
window_env() {
  local bin=$1 src=$2
  # The test environment asks SDL for its offscreen driver; these tests want a real X window.
  unset SDL_VIDEODRIVER
  # Xvfb has no graphics card: draw with SDL's software renderer into the window.
  export SDL_RENDER_DRIVER=software
  # Nor a sound card: SDL's dummy audio driver takes the game's sound, so no system sound library starts.
  export SDL_AUDIODRIVER=dummy
  # Nor a session bus: without this D-Bus forks a helper to start one while the game's threads run, and a
  # child forked from a sanitized program can hang on a lock another thread held.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=${work:-/tmp}/no-session-bus"
  # Under the sanitizers, the system's D-Bus, X and GL libraries that SDL starts leak at exit. Loading them
  # up front keeps their names for the suppressions (frontend_window.supp), but a block left by a library
  # SDL has already closed still comes up now and then with no frame to match. The window tests check what
  # the player sees; leaks in our own code are checked by the unit tests and the headless scripts, which run
  # the same game code with leak detection on. So the window run keeps the address checks only.
  preload=""
  # grep -c reads all of ldd's output: grep -q would stop early and, under pipefail, the pipe would fail.
  if ldd "$bin" | grep -c libasan >/dev/null; then
    # Later options win, so this goes after the preset's.
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    export LSAN_OPTIONS="suppressions=$src/tests/scripts/frontend_window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
    preload="$(ldd "$bin" | awk '/libasan/ {print $3}') libXcursor.so.1 libXext.so.6 libXfixes.so.3 libXi.so.6 libXrandr.so.2 libXss.so.1 libxkbcommon.so.0 libGL.so.1 libGLX_mesa.so.0 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"
  fi
}

# window_test BIN SRC: the opening of every window test: sets $bin, $src and a scratch $work, starts the
# virtual display, sets the window's environment and a fail() that shows the game's log ($work/log).
window_test() {
  bin="$1"
  src="$2"
  work=$(mktemp -d)
  start_display "$work"
  window_env "$bin" "$src"
  fail() { echo "FAIL: $*" >&2; [ -f "$work/log" ] && cat "$work/log" >&2; exit 1; }
}
