#!/usr/bin/env bash
# Backups, restore, export and import from the command line on the shipped game: a round trip through an
# exported file, broken, altered and newer files refused with the save untouched, a backup brought back,
# and an unreadable save kept aside offered in the list.
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
s="$dir/save"
play() { "$bin" --headless --frames "$2" --frame-seconds 1 --now "$1" --save-dir "$s" >/dev/null 2>&1 || fail "play at $1"; }
show() { "$bin" save show --save-dir "$s"; }
refused() {  # refused FILE WORDS: import fails naming WORDS, and the save is byte for byte as it was
  cp "$s/save.db" "$dir/before.db"
  set +e; out=$("$bin" save import "$1" --save-dir "$s" 2>&1); rc=$?; set -e
  [ "$rc" = 1 ] || fail "import of $1 exited $rc: $out"
  printf '%s\n' "$out" | grep -c "$2" >/dev/null || fail "import of $1 said: $out"
  cmp -s "$dir/before.db" "$s/save.db" || fail "import of $1 changed the save"
}

for c in "save backups" "save restore NAME" "save export FILE" "save import FILE"; do
  "$bin" --help >"$dir/help.txt"
  grep -q "hollowmere $c" "$dir/help.txt" || fail "--help lacks $c"
done

play 2026-05-01T08:00:00Z 90
play 2026-05-01T09:00:00Z 90
show >"$dir/exported.json"
"$bin" save export "$dir/game.txt" --save-dir "$s" >/dev/null || fail "export"
grep -q '"hollowmere save": 2' "$dir/game.txt" || fail "the export names no save format"

# Later play changes the save; the import brings back the exported game and backs up the later one.
play 2026-05-02T09:00:00Z 90
show >"$dir/later.json"
cmp -s "$dir/exported.json" "$dir/later.json" && fail "later play changed nothing"
"$bin" save import "$dir/game.txt" --save-dir "$s" >/dev/null || fail "import"
show >"$dir/imported.json"
cmp -s "$dir/exported.json" "$dir/imported.json" || fail "the import is not the exported game"
newest=$("$bin" save backups --save-dir "$s" | head -1 | cut -d' ' -f1)
"$bin" save show --save-dir "$s" >/dev/null
mkdir -p "$dir/peek" && cp "$s/backups/$newest" "$dir/peek/save.db"
"$bin" save show --save-dir "$dir/peek" >"$dir/peek.json"
cmp -s "$dir/later.json" "$dir/peek.json" || fail "the save the import replaced is not the newest backup"

# Broken, altered and newer files: refused, nothing changed.
head -c 2000 "$dir/game.txt" >"$dir/cut.txt"
refused "$dir/cut.txt" "not a save export"
sed 's/"Number": 0/"Number": 7/' "$dir/game.txt" >"$dir/altered.txt"
refused "$dir/altered.txt" "check does not match"
sed 's/"hollowmere save": 2/"hollowmere save": 3/' "$dir/game.txt" >"$dir/newer.txt"
refused "$dir/newer.txt" "newer version of the game (save format 3"
printf 'not a save\n' >"$dir/junk.txt"
refused "$dir/junk.txt" "not a save export"
refused "$dir/none.txt" "cannot read"

# A backup brought back by name; an unknown name refused.
"$bin" save restore "$newest" --save-dir "$s" >/dev/null || fail "restore $newest"
show >"$dir/restored.json"
cmp -s "$dir/later.json" "$dir/restored.json" || fail "restore did not bring back $newest"
set +e; "$bin" save restore no-such-backup.db --save-dir "$s" >/dev/null 2>&1; rc=$?; set -e
[ "$rc" = 1 ] || fail "restore of an unknown name exited $rc"

# An unreadable save found at a start is kept aside and listed for restore.
printf 'garbage' >"$s/save.db"
play 2026-05-03T09:00:00Z 5
"$bin" save backups --save-dir "$s" | grep -c "^save.db.unreadable-.* (kept aside at a start) does not read back" >/dev/null ||
  fail "the unreadable save is not listed: $("$bin" save backups --save-dir "$s")"
echo ok
