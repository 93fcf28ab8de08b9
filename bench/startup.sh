#!/usr/bin/env bash
# Every figure of the game beside the floor program (an SDL window, Noto CJK through SDL_ttf, one line,
# present), in one run: start to first frame, the whole process and the peak memory of each screen opened
# from the main screen on a save with everything collected, on OpenGL and in software, on a virtual
# display of its own; then a frame's cost unthrottled and a save beside a raw durable write.
# bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
rounds=${2:-7}
work=$(mktemp -d)
source "$src/tests/scripts/xvfb.bash"
start_display "$work"
window_env "$build/hollowmere" "$src"
# Four days of the hourly player: level 10, the encyclopedia complete, most spirits welcomed.
"$build/hollowmere" simulate hourly --days 4 --seed 1 --save-dir "$work/full" --out "$work/pacing" >/dev/null
"$build/hollowmere_startup_bench" "$build/hollowmere" "$build/hollowmere_minimal_window" "$rounds" "$work/full/hourly"
if [ -x "$build/hollowmere_bench" ]; then
  "$build/hollowmere_bench" --benchmark_filter='FrameAgainstFloor|SaveAgainstRawWrite' 2>/dev/null |
    grep -E '^BM_' | sed -E 's/ +/ /g'
fi
