#!/usr/bin/env bash
# The page as an installable, offline app, in Debian's chromium (tests/app/web/browser_app.mjs): its
# manifest installable, an offline reload that plays, and a new build taken whole at the next reload.
# Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_app.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/first" >/dev/null
# The next build differs by one text of the interface.
cp -r "$src/content" "$tmp/content"
sed -i 's/^3,霊珠,灵珠,Spirit Orbs,/3,霊珠,灵珠,Orbs of Spirit,/' "$tmp/content/tables/UI.csv"
grep -q '^3,霊珠,灵珠,Orbs of Spirit,' "$tmp/content/tables/UI.csv" || fail "the caption was not changed"
HM_WEB_CONTENT="$tmp/content" HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/next" >/dev/null
cp -r "$tmp/first" "$tmp/served"
timeout 150 node "$src/tests/app/web/browser_app.mjs" "$tmp/served" "$tmp/next" "$shots"
echo "browser: the page installs, plays offline, and a new build takes over whole at the next reload"
