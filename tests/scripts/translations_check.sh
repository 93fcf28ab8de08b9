#!/usr/bin/env bash
# The shipped translations and story lines pass tools/check_translations.py; copies with one fault
# each fail, and the message names the file, the line and what is wrong.
set -u
src="$2"
tool="$src/tools/check_translations.py"
fail() { echo "FAIL: $*"; exit 1; }
command -v python3 >/dev/null || { echo "no python3"; exit 77; }

out=$(python3 "$tool" "$src/content" 2>&1) || fail "the shipped content does not pass: $out"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Each case: a sed program on one file, then the message expected ("FILE:LINE: TEXT", FILE relative
# to the copied tables folder).
check() {
  local file="$1" edit="$2" expected="$3"
  rm -rf "$tmp/content"
  mkdir -p "$tmp/content"
  cp -r "$src/content/tables" "$tmp/content/tables"
  cp "$tmp/content/tables/$file" "$tmp/before"
  sed -i -E "$edit" "$tmp/content/tables/$file"
  cmp -s "$tmp/before" "$tmp/content/tables/$file" && fail "the test could not change $file with $edit"
  out=$(python3 "$tool" "$tmp/content" 2>&1)
  rc=$?
  [ "$rc" -eq 1 ] || fail "$file after $edit exits $rc, not 1: $out"
  echo "$out" | grep -qF "$tmp/content/tables/$expected" || fail "$file after $edit: no \"$expected\" in: $out"
}

# A row missing: the first English row (tentacles 1, name).
check translations/en.csv '2d' 'translations/en.csv:0: tentacles row 1 column name has no translation'
# A row given twice.
check translations/zh.csv '3{p}' 'translations/zh.csv:4: tentacles row 1 column information given again (first on line 3)'
# A row and a column that do not exist.
check translations/en.csv '2s/^tentacles,1,/tentacles,49,/' "translations/en.csv:2: tentacles has no row '49'"
check translations/en.csv '2s/^tentacles,1,name,/tentacles,1,color,/' "translations/en.csv:2: tentacles has no text column 'color'"
# An empty text.
check translations/zh.csv '2s/^(tentacles,1,name,).*/\1/' 'translations/zh.csv:2: tentacles row 1 column name is empty'
# Japanese left in English; kana and a Japanese-only form in Chinese.
check translations/en.csv '2s/$/ 糸/' 'translations/en.csv:2: tentacles row 1 column name: the English holds 糸'
check translations/zh.csv '2s/$/の/' 'translations/zh.csv:2: tentacles row 1 column name: the Chinese holds Japanese の'
check translations/zh.csv '2s/$/霊/' 'translations/zh.csv:2: tentacles row 1 column name: the Chinese holds Japanese 霊'
# A story line dropped leaves a gap; a speaker that is no spirit.
check storylines.csv '3d' 'storylines.csv:2: chapter 1: lines are numbered [1, 3,'
check storylines.csv '2s/^1,1,[^,]*,/1,1,sprit:99,/' "storylines.csv:2: chapter 1 line 1: speaker 'sprit:99' is no spirit, creature or keeper"
echo "ok"
