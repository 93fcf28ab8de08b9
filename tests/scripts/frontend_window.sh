#!/usr/bin/env bash
# Opens the real window under a virtual display and taps the tree through SDL's event queue, twice in
# two runs of the app: each tap reaches the tree's graph, which adds one to the tree's hit points, and
# the save kept on closing brings the count back for the next run.
set -euo pipefail
bin="$1"
src="$2"
work=$(mktemp -d)
. "$src/tests/scripts/xvfb.bash"
start_display "$work"
window_env "$bin" "$src"
hp() {
  "$bin" save show --save-dir "$work/save" | python3 -c "
import json, sys
save = json.load(sys.stdin)
print(next(p['Number'] for p in save['ObjectList'] if p['Name'] == 'woodHP'))"
}
for run in 1 2; do
  env LD_PRELOAD="$preload" "$bin" --verbose --scene frontend_demo --frames 40 --tap 270,450 \
    --save-dir "$work/save" --screenshot "$work/window.png" 2>"$work/log" || { cat "$work/log" >&2; exit 1; }
  grep -q "scripted tap at (270, 450) lands on /Tree" "$work/log" || { echo "tap missed the tree" >&2; cat "$work/log" >&2; exit 1; }
  grep -q "clicked /Tree" "$work/log" || { echo "the tap never reached the engine" >&2; cat "$work/log" >&2; exit 1; }
  got=$(hp)
  [ "$got" = "$run" ] || { echo "after run $run the tree's hit points are $got, not $run" >&2; cat "$work/log" >&2; exit 1; }
done
size=$(python3 -c "import struct,sys; b=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', b[16:24]))" "$work/window.png")
[ "$size" = "540x960" ] || { echo "window picture is $size, not 540x960" >&2; exit 1; }
echo "window opened, tapped twice across two runs, count kept"
