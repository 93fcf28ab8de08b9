#!/usr/bin/env bash
# The shipped content passes the check; a copy with one bad cell fails, naming that cell's file and line.
set -u
bin="$1"
src="$2"
fail() { echo "FAIL: $*"; exit 1; }

out=$("$bin" content check "$src/content" 2>&1) || fail "the shipped content does not pass: $out"
echo "$out" | grep -q "^content check: " || fail "no summary line: $out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/content" "$tmp/content"
# Creature 12 (line 13) gets a rarity of 9.
sed -i -E '13s/^12,white,kusa,[0-9]+,/12,white,kusa,9,/' "$tmp/content/tables/tentacles.csv"
grep -q '^12,white,kusa,9,' "$tmp/content/tables/tentacles.csv" || fail "the test could not break the cell"
out=$("$bin" content check "$tmp/content" 2>&1)
rc=$?
[ "$rc" -eq 1 ] || fail "a broken table exits $rc, not 1: $out"
echo "$out" | grep -qF "$tmp/content/tables/tentacles.csv:13: creature 12 has rare 9; rarity runs 1 to 5" ||
  fail "the problem does not name the file and line: $out"

# A folder that is not there is an error, not a pass.
"$bin" content check "$tmp/nowhere" >/dev/null 2>&1 && fail "a missing folder passes"
# A bad argument count is a usage error.
"$bin" content check a b >/dev/null 2>&1
[ $? -eq 2 ] || fail "two folders are not a usage error"
echo "ok"
