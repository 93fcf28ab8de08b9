#!/usr/bin/env bash
# The browser's own language for the game when the player has chosen none, in Debian's chromium
# (tests/app/web/browser_language.mjs). Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_language.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
timeout 120 node "$src/tests/app/web/browser_language.mjs" "$tmp/web"
echo "browser: the browser's languages pick the game's when none is chosen; the setting and ?lang= win"
