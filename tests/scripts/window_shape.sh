#!/usr/bin/env bash
# The real window at a tall phone's shape with a simulated notch and home bar: its picture has the size
# asked, and a tap through SDL's event queue reaches the encyclopedia button where the fitted interface
# draws it, above the home bar.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"

# A first start that reads the tutorial's first two pages (the greeting, a grown seed), so no page lies
# over the buttons.
read_page=(--tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel)
"$bin" --verbose --headless --frames 120 --frame-seconds 1 --now 2020-01-01T00:00:00Z --save-dir "$work/save" "${read_page[@]}" \
  >/dev/null 2>"$work/log" || fail "first start"

# 9:19.5 at 480 x 1040, 40 pixels of notch and a 30-pixel home bar.
env LD_PRELOAD="$preload" "$bin" --verbose --frames 40 --size 480x1040 --safe-area 0,40,0,30 --tap main:/UI/Bottom/ZukanButton \
  --screenshot "$work/shot.png" --save-dir "$work/save" 2>"$work/log" >/dev/null || fail "the window run failed"
python3 - "$work/shot.png" <<'PY' || fail "the picture is not 480 x 1040"
import struct, sys
with open(sys.argv[1], "rb") as f:
    head = f.read(24)
assert head[:8] == b"\x89PNG\r\n\x1a\n", head
w, h = struct.unpack(">II", head[16:24])
assert (w, h) == (480, 1040), (w, h)
PY
line=$(grep -m1 "scripted tap on main:/UI/Bottom/ZukanButton at" "$work/log") || fail "the button was never tapped"
y=$(sed -E 's/.* at \([0-9]+, ([0-9]+)\).*/\1/' <<<"$line")
# The bottom strip (78 units, 69 pixels at this size) ends at the home bar, so the button's middle is
# near 1040 - 30 - 35 = 975; without the home bar it would be near 1005.
[ "$y" -lt 995 ] || fail "the button's middle at y $y: the strip does not end at the home bar"
grep -q "^clicked /UI/Bottom/ZukanButton" "$work/log" || fail "the tap never reached the button"
echo "window: 480 x 1040 with a notch and a home bar, the encyclopedia button tapped at y $y"
