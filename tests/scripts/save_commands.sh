#!/usr/bin/env bash
# The executable's save commands: a headless run then `save show` and `save verify`, a garbage save.db
# kept aside while a new game starts, and the exit codes of bad command lines.
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
keys=(TentaclesList StoriesList ScenesList ZukanList ObjectList SeedList MemoryList MainTime)

# A bad flag or value: one line, exit 2.
for line in "--frames x" "--bogus" "save show --frames 3" "--now yesterday"; do
  set +e; out=$("$bin" $line 2>&1); rc=$?; set -e
  [ "$rc" = 2 ] || fail "'$line' exited $rc"
  [ "$(printf '%s\n' "$out" | wc -l)" = 1 ] || fail "'$line' printed more than one line: $out"
done
"$bin" --help >"$dir/help.txt"
grep -q "save verify" "$dir/help.txt" || fail "--help does not list save verify"

# No save yet: verify passes, show prints an empty object.
"$bin" save verify --save-dir "$dir/none" >/dev/null || fail "verify without a save"

# A headless run, then the whole save.
"$bin" --verbose --headless --frames 4 --frame-seconds 0.5 --now 2026-03-04T05:06:07Z --save-dir "$dir/a" 2>"$dir/a.log" >/dev/null
grep -q "完全終了したので：セーブしました" "$dir/a.log" || fail "no quit save"
"$bin" save show --save-dir "$dir/a" >"$dir/a.json"
for k in "${keys[@]}"; do grep -q "^  \"$k\": " "$dir/a.json" || fail "save show lacks $k"; done
grep -q '^  "MainTime": "2026-03-04T05:06:09.0000000Z"$' "$dir/a.json" || fail "MainTime: $(grep MainTime "$dir/a.json")"
grep -q '"Name": "Item48"' "$dir/a.json" || fail "records do not mirror the containers"
"$bin" save verify --save-dir "$dir/a" >/dev/null || fail "verify rejects a fresh save"

# Garbage at save.db: verify says so and leaves it; the game starts, logs one error naming the file,
# keeps the garbage beside it and saves a new game.
mkdir -p "$dir/g"
for i in $(seq 1 200); do printf 'not a save file %d\n' "$i"; done >"$dir/g/save.db"
cp "$dir/g/save.db" "$dir/garbage"
set +e; "$bin" save verify --save-dir "$dir/g" >/dev/null 2>&1; rc=$?; set -e
[ "$rc" = 1 ] || fail "verify of garbage exited $rc"
cmp -s "$dir/garbage" "$dir/g/save.db" || fail "verify changed the garbage"
"$bin" --verbose --headless --frames 2 --now 2026-03-04T05:06:07Z --save-dir "$dir/g" 2>"$dir/g.log" >/dev/null
[ "$(grep -c '^error: ' "$dir/g.log")" = 1 ] || fail "not exactly one error: $(cat "$dir/g.log")"
grep '^error: ' "$dir/g.log" | grep -cF "$dir/g/save.db" >/dev/null || fail "the error does not name the file"
cmp -s "$dir/garbage" "$dir/g/save.db.unreadable-2026-03-04T05-06-07.0000000Z" || fail "garbage not kept as it was"
"$bin" save show --save-dir "$dir/g" >"$dir/g.json"
for k in "${keys[@]}"; do grep -q "^  \"$k\": " "$dir/g.json" || fail "fresh save lacks $k"; done
"$bin" save verify --save-dir "$dir/g" >/dev/null || fail "verify rejects the fresh save"
echo "save commands: ok"
