#!/usr/bin/env bash
# --content-dir points a run at another content folder; a broken table there stops the game before it
# opens the save, so the save from the last good run is left exactly as it was.
set -u
bin="$1"
src="$2"
fail() { echo "FAIL: $*"; exit 1; }

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/content" "$tmp/content"
saves="$tmp/saves"
mkdir "$saves"

# A good run on the copy makes the save the broken run must not touch.
out=$("$bin" --headless --frames 1 --content-dir "$tmp/content" --save-dir "$saves" 2>&1) ||
  fail "a run on a good copy of the content fails: $out"
[ -s "$saves/save.db" ] || fail "the good run left no save: $out"
cp "$saves/save.db" "$tmp/save.before"
before=$(cd "$saves" && ls -A | sort && sha256sum -- * 2>/dev/null)

# Creature 12 (line 13) gets a rarity of 9.
sed -i -E '13s/^12,white,kusa,[0-9]+,/12,white,kusa,9,/' "$tmp/content/tables/tentacles.csv"
grep -q '^12,white,kusa,9,' "$tmp/content/tables/tentacles.csv" || fail "the test could not break the cell"
out=$("$bin" --headless --frames 1 --content-dir "$tmp/content" --save-dir "$saves" 2>&1)
rc=$?
[ "$rc" -ne 0 ] || fail "the game starts on a broken table: $out"
echo "$out" | grep -qF "$tmp/content/tables/tentacles.csv:13: creature 12 has rare 9" ||
  fail "the refusal does not name the file and line: $out"
cmp -s "$tmp/save.before" "$saves/save.db" || fail "the broken run changed save.db"
after=$(cd "$saves" && ls -A | sort && sha256sum -- * 2>/dev/null)
[ "$before" = "$after" ] || fail "the broken run wrote into the save folder: $before / $after"

# A folder that is not there is a one-line usage error, for playing and for the content check.
missing() {
  out=$("$bin" "$@" 2>&1)
  rc=$?
  [ "$rc" -eq 2 ] || fail "'$*' exits $rc, not 2: $out"
  [ "$(printf '%s\n' "$out" | wc -l)" -eq 1 ] || fail "'$*' says more than one line: $out"
  echo "$out" | grep -qF -- "--content-dir wants an existing folder" || fail "'$*' does not name the flag: $out"
}
missing --headless --frames 1 --content-dir "$tmp/nowhere" --save-dir "$saves"
missing content check --content-dir "$tmp/nowhere"
cmp -s "$tmp/save.before" "$saves/save.db" || fail "a run with a missing content folder changed save.db"
echo "ok"
