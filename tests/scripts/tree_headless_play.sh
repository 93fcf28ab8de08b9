#!/usr/bin/env bash
# The tree and its seeds from the command line: a first run, a run three hours later in which the
# missed seeds drop at once (grown when their time since beats the longest grow time), a run that
# harvests every seed with --tap, and one that levels the tree up from a tap script.
set -euo pipefail
bin=$1
src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Level 1 of the tree table: the most seeds, the interval, the longest grow time, the hit points, the tap.
row=$(awk -F, '$1 == "1" {print; exit}' "$src/content/tables/woods.csv")
[ -n "$row" ] || fail "no level 1 in woods.csv"
max=$(echo "$row" | cut -d, -f5)
interval=$(echo "$row" | cut -d, -f9)
upper=$(echo "$row" | cut -d, -f7)
reishu=$(echo "$row" | cut -d, -f2)
tap=$(echo "$row" | cut -d, -f3)

# The value of a number in the object list of `save show` output, by name.
number() { grep -A1 "\"Name\": \"$2\"" "$1" | grep -m1 '"Number"' | tr -dc '0-9-'; }
# The seed records of `save show` output: one line per seed, "TimeUP".
seeds() { awk '/^  "SeedList": \[/ {on=1; next} on && /^  []"]/ {on=0} on && /"TimeUP"/ {print $2}' "$1" | tr -d ','; }
seconds_of() { local t=${1#*T}; t=${t%%.*}; t=${t%Z}; IFS=: read -r h m s <<<"$t"; echo $((10#$h * 3600 + 10#$m * 60 + 10#$s)); }

"$bin" --headless --frames 60 --now 2026-01-01T00:00:00Z --save-dir "$dir/d" >/dev/null 2>"$dir/1.log" || fail "first run: $(cat "$dir/1.log")"
"$bin" save show --save-dir "$dir/d" >"$dir/1.json"
[ "$(number "$dir/1.json" current)" = 0 ] || fail "seeds before the first interval"
[ -z "$(seeds "$dir/1.json")" ] || fail "seeds saved after the first run"
saved=$(seconds_of "$(grep '^  "MainTime"' "$dir/1.json" | cut -d'"' -f4)")

"$bin" --headless --frames 1 --now 2026-01-01T03:00:00Z --save-dir "$dir/d" >/dev/null 2>"$dir/2.log" || fail "second run: $(cat "$dir/2.log")"
"$bin" save show --save-dir "$dir/d" >"$dir/2.json"
[ "$(number "$dir/2.json" current)" = "$max" ] || fail "current is $(number "$dir/2.json" current), not $max"
got=$(seeds "$dir/2.json" | tr '\n' ' ')
# The n-th missed seed has had (time away - n intervals) to grow.
want=""
away=$((3 * 3600 - saved))
for n in $(seq 1 "$max"); do
  left=$((away - n * interval))
  if [ "$left" -gt "$upper" ]; then want="${want}true "; else want="${want}false "; fi
done
[ "$got" = "$want" ] || fail "seeds saved as grown: '$got', want '$want'"
grep -q "^error: " "$dir/2.log" && fail "errors in the second run: $(cat "$dir/2.log")"

# Every seed harvested: counted, registered and logged, and none left.
"$bin" --headless --frames 1 --now 2026-01-01T03:00:05Z --save-dir "$dir/d" --tap tag:shoku >/dev/null 2>"$dir/3.log"
"$bin" save show --save-dir "$dir/d" >"$dir/3.json"
[ "$(number "$dir/3.json" current)" = 0 ] || fail "current after the harvest: $(number "$dir/3.json" current)"
[ -z "$(seeds "$dir/3.json")" ] || fail "seeds left after the harvest"
held=$(awk '/^  "TentaclesList"/ {on=1} /^  "StoriesList"/ {on=0} on && /"Number"/ {gsub(/[^0-9]/, "", $2); s += $2} END {print s}' "$dir/3.json")
[ "$held" = "$max" ] || fail "$held creatures held, not $max"
[ "$(awk '/^  "MemoryList"/ {on=1} /^  "MainTime"/ {on=0} on && /"shokuID"/' "$dir/3.json" | wc -l)" = "$max" ] || fail "harvest log"

# A tap script that taps the tree to its next level; a bad script is refused before anything runs.
printf '# the tree, to the next level\n0 /UI/TreeTap %d\n' $((reishu / tap)) >"$dir/taps"
"$bin" --headless --frames 1 --now 2026-01-01T03:00:10Z --save-dir "$dir/d" --tap-script "$dir/taps" >/dev/null 2>"$dir/4.log"
"$bin" save show --save-dir "$dir/d" >"$dir/4.json"
[ "$(number "$dir/4.json" WoodsLevel)" = 2 ] || fail "level after the taps: $(number "$dir/4.json" WoodsLevel)"
[ "$(number "$dir/4.json" woodHP)" = 0 ] || fail "hit points after the level-up"
printf '0 /UI/TreeTap\nsoon /UI/TreeTap\n' >"$dir/bad"
cp "$dir/d/save.db" "$dir/before.db"
set +e; out=$("$bin" --headless --frames 1 --save-dir "$dir/d" --tap-script "$dir/bad" 2>&1); rc=$?; set -e
[ "$rc" = 2 ] || fail "a bad tap script exited $rc"
echo "$out" | grep -cF "$dir/bad:2: seconds" >/dev/null || fail "the error does not name the file and line: $out"
cmp -s "$dir/before.db" "$dir/d/save.db" || fail "a refused run changed the save"
echo "tree headless play: ok"
