#!/usr/bin/env bash
# Opens the real window under a virtual display and taps the tree through SDL's event queue, twice in
# two runs of the app: each tap reaches the tree's graph, which adds one to the tree's hit points, and
# the save kept on closing brings the count back for the next run.
set -euo pipefail
bin="$1"
src="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: run tools/setup.sh (Debian package xvfb)" >&2
  exit 1
fi
# The test environment asks SDL for its offscreen driver; this test wants a real X window.
unset SDL_VIDEODRIVER
# Xvfb has no graphics card: draw with SDL's software renderer into the window.
export SDL_RENDER_DRIVER=software
# Under the sanitizers, the system's D-Bus and X libraries leak at exit (see the file). SDL opens the X
# extension and GL libraries (Mesa's software driver under Xvfb) itself and closes them on quit, which leaves their leaks nameless; loading them
# up front keeps their names so the suppressions can find them.
preload=""
if ldd "$bin" | grep -q libasan; then
  export LSAN_OPTIONS="suppressions=$src/tests/scripts/frontend_window.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
  preload="$(ldd "$bin" | awk '/libasan/ {print $3}') libXcursor.so.1 libXext.so.6 libXfixes.so.3 libXi.so.6 libXrandr.so.2 libXss.so.1 libxkbcommon.so.0 libGL.so.1 libGLX_mesa.so.0 /usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"
fi
hp() {
  "$bin" save show --save-dir "$work/save" | python3 -c "
import json, sys
save = json.load(sys.stdin)
print(next(p['Number'] for p in save['ObjectList'] if p['Name'] == 'woodHP'))"
}
for run in 1 2; do
  xvfb-run -a -s "-screen 0 1280x1024x24" env LD_PRELOAD="$preload" "$bin" --scene frontend_demo --frames 40 --tap 270,450 \
    --save-dir "$work/save" --screenshot "$work/window.png" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  grep -q "scripted tap at (270, 450) lands on /Tree" "$work/log" || { echo "tap missed the tree" >&2; cat "$work/log" >&2; exit 1; }
  grep -q "clicked /Tree" "$work/log" || { echo "the tap never reached the engine" >&2; cat "$work/log" >&2; exit 1; }
  got=$(hp)
  [ "$got" = "$run" ] || { echo "after run $run the tree's hit points are $got, not $run" >&2; cat "$work/log" >&2; exit 1; }
done
size=$(python3 -c "import struct,sys; b=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', b[16:24]))" "$work/window.png")
[ "$size" = "540x960" ] || { echo "window picture is $size, not 540x960" >&2; exit 1; }
echo "window opened, tapped twice across two runs, count kept"
