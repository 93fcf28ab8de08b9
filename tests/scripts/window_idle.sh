#!/usr/bin/env bash
# The window on a 1366 x 768 screen, smaller than the game's 540 x 960: it opens scaled down to fit, whole on
# the screen. Left alone for 10 s it draws only what changes: the process uses under 5 % of a core (CPU
# time over wall time, from /proc; a generous bound for a loaded machine, the busy loop took about half).
# A window left in full screen (F11 or Alt+Enter, kept in the settings) asks for it again at the next start,
# and the run's log is kept in a file.
set -euo pipefail
export XVFB_SCREEN=1366x768x24
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"
command -v xwininfo >/dev/null || fail "xwininfo is missing (Debian package x11-utils, installed by tools/setup.sh)"

stop() { kill -TERM "$game" 2>/dev/null || true; wait "$game" 2>/dev/null || true; }
value() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" "$work/win" | head -1; }
# open: starts the game and waits (up to 120 s on a loaded machine; not timed) for its window, whose
# place and size go to $x $y $w $h.
open() {
  env LD_PRELOAD="$preload" "$bin" --verbose --save-dir "$work/save" >"$work/out" 2>"$work/log" &
  game=$!
  for _ in $(seq 1200); do
    xwininfo -name Hollowmere >"$work/win" 2>/dev/null && grep -q 'Map State: IsViewable' "$work/win" && break
    kill -0 "$game" 2>/dev/null || fail "the game ended before its window showed"
    sleep 0.1
  done
  grep -q 'Map State: IsViewable' "$work/win" || { stop; fail "no window within 120 s"; }
  x=$(value 'Absolute upper-left X'); y=$(value 'Absolute upper-left Y')
  w=$(value 'Width'); h=$(value 'Height')
}
open
if [ "$x" -lt 0 ] || [ "$y" -lt 0 ] || [ $((x + w)) -gt 1366 ] || [ $((y + h)) -gt 768 ] || [ "$h" -lt 700 ]; then
  stop; fail "the window is ${w}x${h} at ($x, $y): not whole on a 1366x768 screen, or not fitted to its height"
fi

# The window carries the launcher's icon (64 px) for task bars and switchers.
xprop -name Hollowmere _NET_WM_ICON >"$work/icon" 2>&1 || true
grep -q 'Icon (64 x 64)' "$work/icon" || { stop; fail "the window has no 64 px icon: $(head -c 200 "$work/icon")"; }

# Let the first frames and the sound settle, then measure 10 s of idling.
sleep 2
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
hz=$(getconf CLK_TCK)
t0=$(ticks); s0=$(date +%s.%N)
sleep 10
t1=$(ticks); s1=$(date +%s.%N)
share=$(awk -v a="$t0" -v b="$t1" -v s="$s0" -v e="$s1" -v hz="$hz" 'BEGIN {printf "%.3f", (b - a) / hz / (e - s)}')
stop
awk -v s="$share" 'BEGIN {exit !(s < 0.05)}' || fail "idle, the game used $share of a core (over 0.05)"
fitted="${w}x${h} at ($x, $y)"

echo '{"fullscreen": true}' >"$work/save/settings.json"
open
# Xvfb has no window manager to make a window fill the screen, so the game's own word is what is checked.
for _ in $(seq 600); do
  grep -q '^window: full screen' "$work/log" && break
  sleep 0.1
done
stop
grep -q '^window: full screen' "$work/log" || fail "remembered full screen, the window did not ask for it"
# The run's log for support, beside a save folder given by hand, headed by the version and the platform.
grep -qE '^---- hollowmere [0-9.]+ on Linux .*, started [0-9-]+T' "$work/save/hollowmere.log" ||
  fail "no log file with its header in the save folder"
grep -q '^window: full screen' "$work/save/hollowmere.log" || fail "the log file lacks the run's lines"
echo "fitted $fitted on 1366x768; idle at $share of a core; full screen remembered"
