#!/usr/bin/env bash
# The page for everyone, in Debian's chromium (tests/app/web/browser_reach.mjs): zoom, description and
# font faces; the loading screen's progress; the canvas's label and the screen's text for a screen
# reader; Escape to go back. Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_reach.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
timeout 120 node "$src/tests/app/web/browser_reach.mjs" "$tmp/web" "$shots"
echo "browser: zoom allowed, a loading screen with progress, the screen read out, Escape goes back"
