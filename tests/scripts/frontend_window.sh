#!/usr/bin/env bash
# Opens the real window under a virtual display, taps the shop button through SDL's event queue, and
# checks that the tap reached it and that the window drew the screen.
set -euo pipefail
bin="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if ! command -v xvfb-run >/dev/null; then
  echo "xvfb-run is missing: run tools/setup.sh (Debian package xvfb)" >&2
  exit 1
fi
# The test environment asks SDL for its offscreen driver; this test wants a real X window.
unset SDL_VIDEODRIVER
xvfb-run -a -s "-screen 0 1280x1024x24" "$bin" --scene frontend_demo --frames 40 --tap 270,884 --save-dir "$work/save" \
  --screenshot "$work/window.png" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
grep -q "scripted tap at (270, 884) lands on /Canvas/Shop" "$work/log" || { echo "tap missed the button" >&2; cat "$work/log" >&2; exit 1; }
grep -q "clicked /Canvas/Shop" "$work/log" || { echo "the tap never reached the engine" >&2; cat "$work/log" >&2; exit 1; }
size=$(python3 -c "import struct,sys; b=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', b[16:24]))" "$work/window.png")
[ "$size" = "540x960" ] || { echo "window picture is $size, not 540x960" >&2; exit 1; }
echo "window opened, tapped and drawn"
