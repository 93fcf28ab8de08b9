#!/usr/bin/env bash
# The window's frame rate under a virtual display: SDL's software renderer claims vertical sync there but
# presenting does not wait, so the game must pace itself to the display's rate and not run as fast as it
# can draw. Counted over the frames after the first (the start is not paced); only the upper bound is
# checked: a frame that shows nothing new waits longer still (window_idle.sh), and a loaded machine only
# makes frames slower, while an unpaced window runs at several times the rate.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"

frames=121
env LD_PRELOAD="$preload" python3 - "$work/log" "$bin" --verbose --frames "$frames" --trace-start --save-dir "$work/save" \
  >"$work/timing" <<'PY' || fail "the window run failed"
import subprocess, sys, time
log = open(sys.argv[1], "w")
game = subprocess.Popen(sys.argv[2:], stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True)
first = None
for line in game.stderr:
    log.write(line)
    if first is None and "first frame presented" in line:
        first = time.monotonic()
game.wait()
if game.returncode != 0 or first is None:
    sys.exit(1)
print(f"{time.monotonic() - first:.3f}")
PY
rate=$(sed -n 's/.*frames paced to \([0-9]*\) a second.*/\1/p' "$work/log")
[ -n "$rate" ] || fail "the game never paced its frames"
seconds=$(cat "$work/timing")
python3 - "$frames" "$seconds" "$rate" <<'PY' || fail "$((frames - 1)) frames took $seconds s at a display rate of $rate"
import sys
frames, seconds, rate = int(sys.argv[1]) - 1, float(sys.argv[2]), int(sys.argv[3])
measured = frames / seconds
print(f"{frames} frames in {seconds:.2f} s: {measured:.0f} a second against the display's {rate}")
sys.exit(0 if measured <= 1.25 * rate else 1)
PY
