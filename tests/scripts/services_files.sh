#!/usr/bin/env bash
# What the outside services leave in the save folder after scripted runs of the shipped game: pauses and
# play report to analytics.jsonl, and the share button on a creature's encyclopedia page writes the
# picture of the screen (image.png) and the text, link and picture path (share.txt).
set -euo pipefail
bin=$1
src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; [ -f "$dir/log" ] && tail -20 "$dir/log"; exit 1; }
save="$dir/save"

# A first start on a day long past, then a visit six hours later: every seed has grown; each is
# harvested, the tree is tapped up a level, and the game is paused four times.
"$bin" --verbose --headless --frames 60 --now 2020-01-01T00:00:00Z --save-dir "$save" >/dev/null 2>"$dir/log" || fail "first start"
# Level 1's hit points in taps of its tap value, as the tree table has them, all made before the last pause.
taps=$(awk -F, '$1 == 1 { print int(($2 + $3 - 1) / $3) }' "$src/content/tables/woods.csv")
cat >"$dir/play.txt" <<EOF
0.2 tag:shoku
0.4 main:/UI/TreeTap $taps
EOF
frames=$(( (taps + 40) / 4 * 4 ))
"$bin" --verbose --headless --frames "$frames" --now 2020-01-01T06:00:00Z --save-dir "$save" --pause-every $(( frames / 4 )) \
  --tap-script "$dir/play.txt" \
  >/dev/null 2>"$dir/log" || fail "the harvest run"
found=$("$bin" save show --save-dir "$save" | python3 -c "
import json, sys
zukan = [p['Name'] for p in json.load(sys.stdin)['ZukanList'] if p['OnContents'] and p['Name'].startswith('Item')]
print(zukan[0][4:] if zukan else '')")
[ -n "$found" ] || fail "no creature registered by the harvest"

# The encyclopedia, the page of a creature found, its share button (the tutorial's pages read first).
cat >"$dir/share.txt" <<EOF
0.1 main:/UI/Bottom/ZukanButton
0.2 zukan:/UI/List/Content/$found/Open
0.3 tutorial:/UI/Panel 8
0.5 zukan:/UI/Page/Share
EOF
# In English first: the line goes out in the player's language (the UI table's row); then in Japanese,
# whose files the checks below read.
"$bin" --verbose --headless --frames 40 --now 2020-01-01T06:10:00Z --save-dir "$save" --tap-script "$dir/share.txt" --lang en \
  >/dev/null 2>"$dir/log" || fail "the share run in English"
english=$(awk -F, '$1 == 751 { print $4 }' "$src/content/tables/UI.csv")
[ "$(head -1 "$save/share.txt")" = "$english" ] || fail "the English share line is '$(head -1 "$save/share.txt")', not '$english'"
"$bin" --verbose --headless --frames 40 --now 2020-01-01T06:10:00Z --save-dir "$save" --tap-script "$dir/share.txt" --lang ja \
  >/dev/null 2>"$dir/log" || fail "the share run"
grep -q "^share: $save/image.png" "$dir/log" || fail "the share sheet was not opened"

python3 - "$save" "$src/content/services.yaml" <<'PY' || fail "the files in the save folder"
import json, struct, sys
save, settings = sys.argv[1], sys.argv[2]
events = [json.loads(line) for line in open(f"{save}/analytics.jsonl", encoding="utf-8")]
names = [e["event"] for e in events]
# Four pauses, each the three reports in order, and the first harvests and the level-up between them.
reports = [n for n in names if n in ("Tree", "Economy", "Story")]
assert reports == ["Tree", "Economy", "Story"] * 4, names
assert "NewCreature" in names and "TreeLevelUp" in names, names
tree = [e["values"] for e in events if e["event"] == "Tree"]
assert set(tree[0]) == {"WoodsLevel", "current"} and all(isinstance(v, int) for v in tree[0].values()), tree[0]
assert tree[-1]["WoodsLevel"] == tree[0]["WoodsLevel"] + 1, tree
assert all(e["time"].startswith("2020-01-01T06:") for e in events), events[0]

png = open(f"{save}/image.png", "rb").read()
assert png[:8] == b"\x89PNG\r\n\x1a\n", "image.png is no PNG"
assert struct.unpack(">II", png[16:24]) == (540, 960), struct.unpack(">II", png[16:24])

link = next(l.split(":", 1)[1].strip().strip('"') for l in open(settings, encoding="utf-8") if l.startswith("storePageLink:"))
lines = open(f"{save}/share.txt", encoding="utf-8").read().splitlines()
assert lines == ["『Hollowmere』で新しい触手を収穫", link, f"{save}/image.png"], lines
PY
echo "services: analytics.jsonl, image.png and share.txt written by the shipped game"
