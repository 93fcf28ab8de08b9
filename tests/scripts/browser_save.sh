#!/usr/bin/env bash
# The save in the browser build, in Debian's chromium (tests/app/web/browser_save.mjs): storage blocked
# and the game played on with a notice; a save carried from the page to the desktop game and back
# through the export file; an altered file refused; a page time before the save's told on screen.
# Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_save.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
mkdir -p "$tmp/scratch"
timeout 150 node "$src/tests/app/web/browser_save.mjs" "$tmp/web" "$shots" "$bin" "$tmp/scratch"
echo "browser: a blocked storage is told and played through; a save moves between page and desktop both ways"
