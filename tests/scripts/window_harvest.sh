#!/usr/bin/env bash
# Opens the real main screen under a virtual display and harvests a grown seed with a tap through SDL's
# event queue. The seeds come from a headless first start on a day long past, so on the real clock of
# the window every seed has grown; the tap waits for the seed to be drawn, not for a length of time.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"

# What `save show` says: the creatures held, "current", and the grown seeds.
state() {
  "$bin" save show --save-dir "$work/save" | python3 -c "
import json, sys
save = json.load(sys.stdin)
held = sum(p['Number'] for p in save['TentaclesList'] if p['Name'].startswith('Item'))
current = next(p['Number'] for p in save['ObjectList'] if p['Name'] == 'current')
grown = sum(1 for s in save['SeedList'] if s['TimeUP'])
print(held, current, len(save['SeedList']), grown)"
}

# The first start reads the tutorial's first two pages (four lines of greeting, one on a grown seed),
# so no page lies over the seed in the window.
read_page=(--tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel)
"$bin" --verbose --headless --frames 120 --frame-seconds 1 --now 2020-01-01T00:00:00Z --save-dir "$work/save" "${read_page[@]}" \
  >/dev/null 2>"$work/log" || fail "first start"
read -r held current seeds _ <<<"$(state)"
[ "$held" = 0 ] || fail "$held creatures held before any harvest"
[ "$seeds" -ge 1 ] || fail "no seed after the first start"

# Frames, not seconds, bound the run: the tap goes in once the seed is drawn (from frame 10) and the
# window closes 60 frames later, however slowly they come.
env LD_PRELOAD="$preload" "$bin" --verbose --frames 70 --tap tag:shoku --save-dir "$work/save" 2>"$work/log" >/dev/null ||
  fail "the window run failed"
grep -q "scripted tap on tag:shoku at ([0-9]*, [0-9]*) lands on " "$work/log" || fail "the seed was never tapped"
grep -q "^clicked " "$work/log" || fail "the tap never reached the engine"
read -r held after left _ <<<"$(state)"
[ "$held" = 1 ] || fail "$held creatures held after one harvest, not 1"
# The spawner refills at its interval while the window stays open; what is saved is what is out.
[ "$left" = "$after" ] || fail "$left seeds saved for current $after"
python3 - "$work/save" "$bin" <<'PY' || fail "the harvest was not registered"
import json, subprocess, sys
save = json.loads(subprocess.run([sys.argv[2], "save", "show", "--save-dir", sys.argv[1]], capture_output=True, text=True, check=True).stdout)
held = [p["Name"] for p in save["TentaclesList"] if p["Name"].startswith("Item") and p["Number"] == 1]
zukan = [p["Name"] for p in save["ZukanList"] if p["OnContents"]]
assert len(held) == 1 and held == zukan, (held, zukan)
assert len(save["MemoryList"]) == 1 and "Item%d" % save["MemoryList"][0]["shokuID"] == held[0], save["MemoryList"]
PY
echo "window: a grown seed tapped and harvested, the count raised to 1"
