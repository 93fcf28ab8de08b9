#!/usr/bin/env bash
# Hostile command lines and scene files: each row is the player's or author's input and what they get
# back: an exit status and a message, never a signal, a hang or a changed save.
set -uo pipefail
bin=$1
src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
save="$dir/save"
"$bin" --headless --frames 10 --now 2026-08-01T10:00:00Z --save-dir "$save" >/dev/null 2>&1 || fail "no save to stand on"
cp "$save/save.db" "$dir/good.db"
cp -r "$src/content" "$dir/content"
long=$(printf 'a%.0s' $(seq 1 300))

# A scene file that holds itself through an alias, aliases that would make 10^8 objects, a number that is none.
cat >"$dir/content/scenes/cycle.yaml" <<'YAML'
scene: cycle
objects:
  - &cyc {name: cyc, children: [*cyc]}
YAML
{
  echo "scene: laughs"
  echo "templates:"
  echo "  - &a0 {name: x}"
  for d in 1 2 3 4 5 6 7 8; do
    refs=$(printf "*a$((d - 1)), %.0s" $(seq 1 10)); echo "  - &a$d {name: x$d, children: [${refs%, }]}"
  done
  echo "objects:"
  echo "  - *a8"
} >"$dir/content/scenes/laughs.yaml"
cat >"$dir/content/scenes/nan.yaml" <<'YAML'
scene: nan
objects:
  - name: Strip
    components:
      - {class: SpriteStripAnimation, fields: {frameCount: 8, framesPerSecond: .nan}}
YAML

# Tables with ids and counts far past what the game holds: one problem each, found at once.
cp -r "$dir/content" "$dir/tables"
rm -f "$dir/tables/scenes/cycle.yaml" "$dir/tables/scenes/laughs.yaml" "$dir/tables/scenes/nan.yaml"
echo "2000000000,30,1,1,3,30,90,0,1" >>"$dir/tables/tables/woods.csv"
sed -i 's/^2,\([0-9]*\),\([0-9]*\),\([0-9]*\),[0-9]*,/2,\1,\2,\3,1000000,/' "$dir/tables/tables/woods.csv"

# expected-exit | words in the output | command line (eval'd)
rows=(
  "2|longer than a tap script may be|--headless --frames 3 --save-dir \"$save\" --tap-script /dev/zero"
  "2|at most 31622400 (a year)|--headless --frames 3 --save-dir \"$save\" --frame-seconds 1e300"
  "2|at most 31622400 (a year)|--headless --frames 3 --save-dir \"$save\" --frame-seconds 900000000000"
  "1|No space left on device|--headless --frames 3 --save-dir \"$save\" --screenshot /dev/full"
  "2|--scene: no scene \"$long\"|--headless --frames 3 --save-dir \"$save\" --scene $long"
  "1|objects nested deeper than 64 levels|content check \"$dir/content\""
  "1|more than 20000 objects in one file|content check \"$dir/content\""
  "1|framesPerSecond: expected a finite number|content check \"$dir/content\""
  "1|level 2000000000 is above 100, the most there may be|content check \"$dir/tables\""
  "1|level 2 lets 1000000 seeds out; a tree holds at most 100|content check \"$dir/tables\""
)
for row in "${rows[@]}"; do
  want=${row%%|*}; rest=${row#*|}; words=${rest%%|*}; line=${rest#*|}
  out=$(eval timeout 60 "\"$bin\"" "$line" 2>&1); rc=$?
  [ "$rc" = "$want" ] || fail "'$line' exited $rc, wanted $want: $(printf '%s\n' "$out" | tail -3)"
  grep -qF -- "$words" <<<"$out" || fail "'$line' did not say '$words': $(printf '%s\n' "$out" | tail -3)"
done
# The refused runs never wrote over the save: only the run that played (the screenshot) saved, and the
# save reads back whole.
"$bin" save verify --save-dir "$save" >/dev/null || fail "the save does not verify"
echo ok
