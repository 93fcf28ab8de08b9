#!/usr/bin/env bash
# The start-up benchmark on a virtual display of its own: the game beside the minimal window program.
# bench/startup.sh [BUILD_DIR] [ROUNDS] [EARLIER_GAME]   (EARLIER_GAME: another build's hollowmere, timed alongside)
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
rounds=${2:-7}
work=$(mktemp -d)
source "$src/tests/scripts/xvfb.bash"
start_display "$work"
window_env "$build/hollowmere" "$src"
"$build/hollowmere_startup_bench" "$build/hollowmere" "$build/hollowmere_minimal_window" "$rounds" ${3:+"$3"}
