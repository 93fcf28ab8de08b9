#!/usr/bin/env bash
# The game compiled to WebAssembly and played in Debian's chromium (tests/app/web/browser_game.mjs): a
# harvest by tap, a reload that keeps it, a broken stored save kept aside, a refused save that keeps the
# last good one. Skipped (77) where clang-19's WebAssembly pieces are not installed. Screenshots are
# kept in the build folder's browser-shots/.
# Usage: bash browser_game.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"

# A content bundle is refused, naming the file and line, when a table is broken.
cp -r "$src/content" "$tmp/content"
sed -i -E '13s/^12,white,kusa,[0-9]+,/12,white,kusa,9,/' "$tmp/content/tables/tentacles.csv"
if "$bin" content bundle "$tmp/bundle.json" --content-dir "$tmp/content" >"$tmp/bundle.log" 2>&1; then
  fail "a bundle was made from a broken table"
fi
grep -qF "tentacles.csv:13:" "$tmp/bundle.log" || fail "the refusal does not name the table and line: $(cat "$tmp/bundle.log")"
[ ! -e "$tmp/bundle.json" ] || fail "a bundle was left behind from broken content"

HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
[ -s "$(web_file "$tmp/web" hollowmere.wasm)" ] && [ -s "$(web_file "$tmp/web" content.json)" ] || fail "the web folder has no module or no content bundle"
timeout 150 node "$src/tests/app/web/browser_game.mjs" "$tmp/web" "$shots"
echo "browser: the game harvests, keeps its save over reloads, keeps a broken save aside and a refused one whole"
