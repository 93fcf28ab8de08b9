#!/usr/bin/env bash
# The browser page's benchmark (bench/web/web_bench.mjs) on a fresh build of the web folder.
# bench/web.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
src=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$src/build}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$build/hollowmere" "$src" "$work/web" >/dev/null
node "$src/bench/web/web_bench.mjs" "$work/web" "${2:-5}"
