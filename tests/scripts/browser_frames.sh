#!/usr/bin/env bash
# The browser front end in Debian's chromium: the web folder is made from the shipped content (and
# refused when a table is broken), then the page draws the game's main-screen frames at 390 x 844 and
# 540 x 960 and on other screens, each compared with the desktop's picture of the same frame (see
# tests/app/web/browser_test.mjs). Screenshots are kept in the build folder's
# browser-shots/ to look at.
# Usage: bash browser_frames.sh <hollowmere-binary> <source-dir>
set -euo pipefail
bin="$(realpath "$1")"
src="$2"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
command -v chromium >/dev/null || fail "chromium is not installed (tools/setup.sh installs it)"
[ -d "$src/tests/app/web/node_modules/playwright-core" ] || fail "playwright-core is not installed (tools/setup.sh --web runs npm ci in tests/app/web)"

# A broken table stops the web folder from being made, naming the file and line.
cp -r "$src/content" "$tmp/content"
mkdir -p "$tmp/tree/src/app" && cp -r "$src/src/app/web" "$tmp/tree/src/app/web" && ln -s "$tmp/content" "$tmp/tree/content"
sed -i -E '13s/^12,white,kusa,[0-9]+,/12,white,kusa,9,/' "$tmp/content/tables/tentacles.csv"
if bash "$src/tools/web/build_web.sh" "$bin" "$tmp/tree" "$tmp/broken" >"$tmp/broken.log" 2>&1; then
  fail "the web folder was made from a broken table"
fi
grep -qF "tentacles.csv:13:" "$tmp/broken.log" || fail "the refusal does not name the table and line: $(cat "$tmp/broken.log")"
[ ! -e "$tmp/broken" ] || fail "a web folder was left behind from broken content"

# A draw list that cannot be written fails the run and says where.
if "$bin" --headless --frames 1 --save-dir "$tmp/saves" --draw-list "$tmp/no/such/folder/frame.json" >"$tmp/dl.log" 2>&1; then
  fail "a draw list that could not be written passed"
fi
grep -qF "cannot write the draw list $tmp/no/such/folder/frame.json" "$tmp/dl.log" || fail "no message naming the draw list: $(cat "$tmp/dl.log")"

bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" "$tmp/desktop" >/dev/null
shots="$(dirname "$bin")/browser-shots"
mkdir -p "$shots"
timeout 120 node "$src/tests/app/web/browser_test.mjs" "$tmp/web" "$shots" "$tmp/desktop"
