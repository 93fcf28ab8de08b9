#!/usr/bin/env bash
# The art tool draws each creature's grade, family and rarity from content/tables/tentacles.csv: a changed
# rarity changes that icon (and no other), and a table it cannot use stops it with the file and line and
# exit code 1, before any picture is written.
# Usage: bash art_table.sh <hollowmere-binary> <source-dir>
set -euo pipefail
game="$1"
src="$2"
tool="$(dirname "$game")/hollowmere_art"
if [ ! -x "$tool" ]; then
  echo "art_table: $tool not built (install libcairo2-dev with tools/setup.sh and reconfigure)" >&2
  exit 1
fi
table="$src/content/tables/tentacles.csv"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fails=0
bad() { echo "art_table: $*" >&2; fails=$((fails + 1)); }

# A content folder holding only a tentacles table made from the real one by a sed script.
content() {
  rm -rf "$work/content" "$work/out"
  mkdir -p "$work/content/tables"
  sed "$1" "$table" >"$work/content/tables/tentacles.csv"
}

# 1. Creature 4 given another rarity than the table's: its icon changes, its neighbours do not.
row4="$(grep '^4,white,mushi,[1-5],' "$table" || true)"
[ -n "$row4" ] || bad "expected creature 4 as a white mushi with a rarity from 1 to 5 in $table"
rare4="$(echo "$row4" | cut -d, -f4)"
other=5
[ "$rare4" != 5 ] || other=1
content "s/^4,white,mushi,$rare4,/4,white,mushi,$other,/"
if ! "$tool" "$work/out" "$work/content" >/dev/null 2>"$work/err"; then
  bad "a good table was refused: $(cat "$work/err")"
else
  if "$tool" --same-pixels "$work/out/creatures/4.png" "$src/content/art/creatures/4.png"; then
    bad "creature 4 drawn the same at rarity $other as at $rare4: the table's rarity is not used"
  fi
  for id in 3 5; do
    "$tool" --same-pixels "$work/out/creatures/$id.png" "$src/content/art/creatures/$id.png" ||
      bad "creature $id changed although only creature 4's row did"
  done
fi

# 2. Tables the tool must refuse: sed script, then the line and words the message must carry.
refuse() {
  local script="$1" line="$2" words="$3"
  content "$script"
  local rc=0
  "$tool" "$work/out" "$work/content" >/dev/null 2>"$work/err" || rc=$?
  local where="$work/content/tables/tentacles.csv${line:+:$line}:"
  if [ "$rc" -ne 1 ]; then
    bad "[$script] exit $rc, expected 1"
  elif ! grep -qF -- "$where" "$work/err" || ! grep -qF -- "$words" "$work/err"; then
    bad "[$script] message should name $where and say \"$words\", got: $(cat "$work/err")"
  fi
  if [ -e "$work/out" ]; then bad "[$script] pictures written from a refused table"; fi
}
refuse '/^17,/d' 18 'no row for id 17'
refuse '/^48,/d' 48 'no row for id 48'
refuse 's/^9,black,kusa,/9,black,mushi,/' 10 'drawn as "kusa"'
refuse 's/^9,black,kusa,/9,white,kusa,/' 10 'drawn as "black"'
refuse 's/^9,black,kusa,1,/9,black,kusa,6,/' 10 'from 1 to 5'
refuse 's/^9,/1,/' 10 'id 1 again'
refuse 's/^9,black,kusa,1,クロツタ,/9,black,kusa,1,"クロツタ,/' 10 'never closed'
refuse '1s/,rare,/,rarity,/' 1 'no column "rare"'
# A quoted name running over two lines (with a comma and doubled quotes) is one field, and the lines
# after it are counted on: with creature 17 gone, creature 18's row starts on line 19 (18 without the
# extra line).
refuse 's/^9,black,kusa,1,クロツタ,/9,black,kusa,1,"クロ,""ツ""\nタ",/; /^17,/d' 19 'no row for id 17'
content 's/^9,black,kusa,1,クロツタ,/9,black,kusa,1,"クロ,""ツ""\nタ",/'
"$tool" "$work/out" "$work/content" >/dev/null 2>"$work/err" || bad "a quoted two-line name was refused: $(cat "$work/err")"

# 3. No table at all.
rm -rf "$work/content" "$work/out"
mkdir -p "$work/content"
rc=0
"$tool" "$work/out" "$work/content" >/dev/null 2>"$work/err" || rc=$?
[ "$rc" -eq 1 ] && grep -qF "$work/content/tables/tentacles.csv" "$work/err" ||
  bad "a missing table should fail with exit 1 naming it, got exit $rc: $(cat "$work/err")"

echo "art_table: $fails problems"
[ "$fails" -eq 0 ]
