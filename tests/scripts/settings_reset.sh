#!/usr/bin/env bash
# Deleting the progress from the settings screen, as a player would: after a game with creatures, a
# grown tree and seeds out, the save equals a first start's (the tree at level 1, no creatures, no seeds,
# the tutorial to come) and the game plays on from there; the settings file is kept.
set -euo pipefail
bin=$1
src=$2
dir=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
tutorial=(--tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel --tap tutorial:/UI/Panel)

# A first start that quits at once: what a reset must come back to.
"$bin" --verbose --headless --frames 1 --now 2026-01-01T00:00:00Z --save-dir "$dir/first" >/dev/null 2>"$dir/first.log" || fail "first start: $(cat "$dir/first.log")"

# A game played a while: two minutes of seeds, the tutorial read, every seed harvested, the tree tapped
# to level 2, a language chosen.
"$bin" --verbose --headless --frames 120 --frame-seconds 1 --now 2026-01-01T00:00:00Z --save-dir "$dir/game" "${tutorial[@]}" \
  >/dev/null 2>"$dir/1.log" || fail "play: $(cat "$dir/1.log")"
# Level 1's hit points in taps of its tap value, as the tree table has them, and one tap more.
taps=$(awk -F, '$1 == 1 { print int(($2 + $3 - 1) / $3) + 1 }' "$src/content/tables/woods.csv")
printf '0 main:/UI/TreeTap %s\n' "$taps" >"$dir/taps"
"$bin" --verbose --headless --frames 40 --now 2026-01-01T00:03:00Z --save-dir "$dir/game" --tap-script "$dir/taps" --tap tag:shoku \
  --tap main:/UI/SettingsButton --tap settings:/UI/Panel/English --tap settings:/UI/Panel/Close >/dev/null 2>"$dir/2.log" ||
  fail "play on: $(cat "$dir/2.log")"
"$bin" save show --save-dir "$dir/game" >"$dir/before.json"

# Delete, but say no first: nothing goes.
"$bin" --verbose --headless --frames 2 --now 2026-01-01T00:04:00Z --save-dir "$dir/game" --tap main:/UI/SettingsButton \
  --tap settings:/UI/Panel/Reset --tap settings:/UI/Confirm/Box/No >/dev/null 2>"$dir/3.log" || fail "no: $(cat "$dir/3.log")"
"$bin" save show --save-dir "$dir/game" >"$dir/kept.json"
# Yes, and a few frames of the screen loaded afresh before the app quits.
printf '0 main:/UI/SettingsButton\n0 settings:/UI/Panel/Reset\n0 settings:/UI/Confirm/Box/Yes\n' >"$dir/reset"
"$bin" --verbose --headless --frames 10 --now 2026-01-01T00:05:00Z --save-dir "$dir/game" --tap-script "$dir/reset" \
  >/dev/null 2>"$dir/4.log" || fail "yes: $(cat "$dir/4.log")"
grep -q "データを消したので：セーブしました" "$dir/4.log" || fail "the reset did not save at once: $(cat "$dir/4.log")"
"$bin" save show --save-dir "$dir/game" >"$dir/after.json"
"$bin" save show --save-dir "$dir/first" >"$dir/first.json"

python3 - "$dir" <<'PY' || fail "the save after the reset is not a first start's"
import json, sys
d = sys.argv[1]
load = lambda n: json.load(open(f"{d}/{n}.json"))
before, kept, after, first = load("before"), load("kept"), load("after"), load("first")
def value(save, key, name):
    for p in save[key]:
        if p["Name"] == name:
            return {k: v for k, v in p.items() if k not in ("Name", "ID")}
    raise KeyError(name)
obj = lambda save, name: value(save, "ObjectList", name)["Number"]
held = lambda save: sum(p["Number"] for p in save["TentaclesList"] if p["Name"].startswith("Item"))
# The game before: a grown tree, creatures, seeds out, the tutorial read; "no" kept all of it.
assert obj(before, "WoodsLevel") == 2 and held(before) > 0 and before["MemoryList"], before["ObjectList"]
for key in ("TentaclesList", "ZukanList", "ScenesList", "StoriesList"):
    assert kept[key] == before[key], key
assert kept["MemoryList"] == before["MemoryList"] and obj(kept, "WoodsLevel") == 2
# After: every container list as a first start leaves it, no seeds, no harvests.
for key in ("TentaclesList", "StoriesList", "ScenesList", "ZukanList", "ObjectList"):
    a = {p["Name"]: p for p in after[key]}
    f = {p["Name"]: p for p in first[key]}
    assert a.keys() == f.keys(), key
    for name in f:
        assert a[name] == f[name], (key, name, a[name], f[name])
assert obj(after, "WoodsLevel") == 1 and held(after) == 0, after["ObjectList"]
assert after["SeedList"] == [] and after["MemoryList"] == [], (after["SeedList"], after["MemoryList"])
PY
grep -q '"en"' "$dir/game/settings.json" || fail "the settings file did not survive the reset"

# And the game plays on from a first start: the greeting again, seeds that drop and grow, a harvest.
"$bin" --verbose --headless --frames 120 --frame-seconds 1 --now 2026-01-01T00:06:00Z --save-dir "$dir/game" "${tutorial[@]}" \
  --tap tag:shoku >/dev/null 2>"$dir/5.log" || fail "after the reset: $(cat "$dir/5.log")"
"$bin" save show --save-dir "$dir/game" >"$dir/again.json"
python3 - "$dir" <<'PY' || fail "the game does not play on after the reset"
import json, sys
save = json.load(open(f"{sys.argv[1]}/again.json"))
held = sum(p["Number"] for p in save["TentaclesList"] if p["Name"].startswith("Item"))
step = next(p["Number"] for p in save["ScenesList"] if p["Name"] == "TutorialStep")
assert held > 0 and len(save["MemoryList"]) == held, (held, save["MemoryList"])
assert step == 3, step
PY
echo "settings: a reset leaves a first start's save, keeps the settings, and the game plays on"
