#!/usr/bin/env bash
# Coming back after three hours: the summary names the seeds the tree dropped and the seeds that grew
# meanwhile, the very seeds `save show` holds afterwards; five minutes away says nothing.
set -euo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
count() { "$bin" save show --save-dir "$dir/d" | python3 -c "
import json, sys
seeds = json.load(sys.stdin)['SeedList']
print(len(seeds), sum(1 for s in seeds if s['TimeUP']))"; }

# A first start that quits before the first seed drops: nothing out, nothing to say at the next start.
"$bin" --verbose --headless --frames 1 --now 2026-01-01T09:00:00Z --save-dir "$dir/d" >/dev/null 2>"$dir/1.log" || fail "first start"
read -r out _ <<<"$(count)"
[ "$out" = 0 ] || fail "$out seeds out after the first start"
grep -q "welcome back" "$dir/1.log" && fail "a first start said welcome back"

"$bin" --verbose --headless --frames 10 --now 2026-01-01T12:00:00Z --save-dir "$dir/d" >/dev/null 2>"$dir/2.log" || fail "three hours later"
line=$(grep "welcome back after " "$dir/2.log") || fail "no summary after three hours: $(cat "$dir/2.log")"
read -r out grown <<<"$(count)"
[ "$out" -gt 0 ] || fail "no seeds caught up"
want="welcome back after 3:00:00: $out seeds dropped, $grown grown"
[ "$line" = "$want" ] || fail "summary '$line', the save holds '$want'"

# Five minutes later: too short to talk about.
"$bin" --verbose --headless --frames 10 --now 2026-01-01T12:05:00Z --save-dir "$dir/d" >/dev/null 2>"$dir/3.log" || fail "five minutes later"
grep -q "welcome back" "$dir/3.log" && fail "a short absence said welcome back: $(grep 'welcome back' "$dir/3.log")"
echo "welcome back: $line"
