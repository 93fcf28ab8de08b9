#!/usr/bin/env bash
# The whole story from the command line, on the shipped content: a first start, the tree tapped up to
# its top level, then day after day the grown seeds harvested and traded at the shop until the next
# spirit can be welcomed; each welcome is followed by its chapter, read to the end from the welcome
# screen. After each one the save holds the chapter and the spirit as open and the map as the chapter
# leaves it; after the last, the shop has nothing more to sell. Prices, rarities and tree values are
# read from the tables, never written here.
set -euo pipefail
exec python3 - "$@" <<'PY'
import atexit, csv, json, os, shutil, subprocess, sys, tempfile
from collections import Counter
from datetime import datetime, timedelta, timezone

bin_, src = sys.argv[1], sys.argv[2]
tables = os.path.join(src, "content", "tables")
def rows(name):
    with open(os.path.join(tables, name), encoding="utf-8") as f:
        return list(csv.DictReader(f))
stories = {int(r["id"]): r for r in rows("Storys.csv")}
spirits = [int(r["id"]) for r in rows("Sprits.csv")]
rarity = {int(r["id"]): int(r["rare"]) for r in rows("tentacles.csv")}
woods = {int(r["level"]): r for r in rows("woods.csv")}
# A tap on the line for each line of the longest chapter (a tap past the last goes nowhere).
most_lines = max(int(r["line"]) for r in rows("storylines.csv"))
top = max(woods)
gain = {5: 64, 4: 32, 3: 16}

# Where each chapter, read for the first time, leaves the main screen's map.
def map_after(n):
    chara = 1 if n < 9 else 2 if n < 17 else 3 if n < 25 else 4
    obj = next((v for first, v in [(30, 7), (29, 6), (26, 5), (24, 4), (18, 3), (12, 2), (4, 1)] if n >= first), 0)
    engel = {26: 600, 27: 1400, 28: 2200}.get(n, 0)
    return {"MapChara": chara, "MapObject": obj, "engelHP": engel}

def fail(msg):
    print("FAIL: " + msg)
    sys.exit(1)

work = tempfile.mkdtemp()
# Gone however the run ends, a failure included: every run of the suite would leave one behind.
atexit.register(shutil.rmtree, work, ignore_errors=True)
saves = os.path.join(work, "save")
clock = datetime(2026, 1, 1, tzinfo=timezone.utc)
runs = 0

def run(taps, frames=40, step=0.1, extra=()):
    """One run of the game at the current clock, with timed taps [(seconds, path, times)]."""
    global runs
    runs += 1
    script = os.path.join(work, "taps")
    with open(script, "w") as f:
        for at, path, times in taps:
            f.write(f"{at:.2f} {path} {times}\n")
    now = clock.strftime("%Y-%m-%dT%H:%M:%SZ")
    p = subprocess.run([bin_, "--headless", "--frames", str(frames), "--frame-seconds", str(step), "--now", now,
                        "--save-dir", saves, "--tap-script", script, *extra], capture_output=True, text=True)
    if p.returncode != 0 or "error:" in p.stderr:
        fail(f"run {runs} at {now} exited {p.returncode}:\n{p.stderr}")
    return p.stderr

def save():
    out = subprocess.run([bin_, "save", "show", "--save-dir", saves], capture_output=True, text=True, check=True).stdout
    whole = json.loads(out)
    return {key: {r["Name"]: r for r in whole[key]} for key in ("TentaclesList", "StoriesList", "ZukanList", "ObjectList")}

def number(s, key, name): return s[key][name]["Number"]
def flag(s, key, name): return s[key][name]["OnContents"]

run([])
# The tree, tapped level by level up to the top.
for _ in range(top + 2):
    s = save()
    level = number(s, "ObjectList", "WoodsLevel")
    if level >= top:
        break
    row = woods[level]
    need = -(-(int(row["reishu"]) - number(s, "ObjectList", "woodHP")) // int(row["tap"]))
    run([(0, "main:/UI/TreeTap", need)], frames=need + 20)
if number(save(), "ObjectList", "WoodsLevel") != top:
    fail("the tree did not reach its top level")

# The longest a day's seeds need to be all dropped and grown while the app is closed.
away = timedelta(seconds=int(woods[top]["shokusyu"]) * int(woods[top]["respawntime"]) + int(woods[top]["timeupper"]) + 60)

def seeds(whole):
    return Counter(r["ItemID"] for r in whole["SeedList"])

def whole_save():
    out = subprocess.run([bin_, "save", "show", "--save-dir", saves], capture_output=True, text=True, check=True).stdout
    return json.loads(out)

# Day after day: the grown seeds harvested, every creature of the tree's families traded (a rare one or
# the last of a kind once the player says yes), then the next spirit welcomed if the orbs reach its
# price, and its chapter read from the welcome screen to its end.
tree_ids = [i for i in rarity if i <= 24]
day = [(1, "tag:shoku", 1), (1.5, "main:/UI/Bottom/ShopButton", 1)]
at = 2.0
for i in tree_ids:
    day.append((at, f"shop:/UI/Panel/List/{i}", 1))
    for k in range(6):
        day.append((at + 0.8 * (k + 1), "shop:/UI/Panel/Trade", 1))
        day.append((at + 0.8 * (k + 1) + 0.5, "shop:/UI/Confirm/Box/Yes", 1))
    at += 0.8 * 7
day.append((at, "shop:/UI/Panel/Buy", 1))
day.append((at + 1, "welcome:/UI/Panel/Read", 1))
day += [(at + 2 + 0.3 * k, "chapter:/UI/Panel/Dialogue", 1) for k in range(most_lines)]
at += 2 + 0.3 * most_lines
day.append((at + 1, "chapter:/UI/Panel/Back", 1))
day_frames = int((at + 3) / 0.1)
# No seed drops while a day's run lasts, so the seeds it takes are those it began with, less those left.
if day_frames * 0.1 >= int(woods[top]["respawntime"]):
    fail("a day's run outlasts the top level's drop interval")

# Under the sanitizers every start of the game is slow: the address checks play the first chapters, the
# default build the whole story.
sanitized = "libasan" in subprocess.run(["ldd", bin_], capture_output=True, text=True).stdout
goal = 5 if sanitized else len(spirits)

welcomed = 0
before = whole_save()
for _ in range(400):
    if welcomed == goal:
        break
    clock += away
    # The start's catch-up, saved at once: the seeds the day begins with (more than the harvest log keeps).
    run([], frames=2)
    at_start = seeds(whole_save())
    run(day, frames=day_frames)
    after = whole_save()
    s = {key: {r["Name"]: r for r in after[key]} for key in ("TentaclesList", "StoriesList", "ZukanList", "ObjectList")}
    b = {key: {r["Name"]: r for r in before[key]} for key in ("TentaclesList", "StoriesList", "ZukanList", "ObjectList")}
    got = at_start - seeds(after)
    if not got:
        fail(f"nothing harvested on day {runs}")
    traded = {i: number(b, "TentaclesList", f"Item{i}") - number(s, "TentaclesList", f"Item{i}") for i in rarity}
    for shoku, count in got.items():
        traded[shoku] += count
    if any(c < 0 for c in traded.values()) or not any(traded.values()):
        fail(f"day {runs}: the trades do not add up: {traded}")
    orbs = number(b, "ObjectList", "Reisyu") + sum(gain.get(rarity[i], 8) * c for i, c in traded.items())
    n = number(s, "StoriesList", "Shikigami")
    if n == welcomed + 1:
        price = int(stories[n]["spritprice"])
        if orbs < price:
            fail(f"spirit {n} welcomed with {orbs} orbs for a price of {price}")
        orbs -= price
        welcomed = n
        spirit = int(stories[n]["icon"])
        if not flag(s, "StoriesList", f"Story{n}") or (n < len(spirits) and flag(s, "StoriesList", f"Story{n + 1}")):
            fail(f"after welcome {n}: chapter flags wrong")
        if not flag(s, "ZukanList", f"Sprit{spirit}"):
            fail(f"after welcome {n}: spirit {spirit} not in the encyclopedia")
        want = {"Shikigami": n, "StorySave": n, "StoryID": n}
        have = {k: number(s, "StoriesList", k) for k in want}
        if have != want:
            fail(f"after welcome {n}: story values {have}, not {want}")
        want = {"SpritPrice": int(stories[n + 1]["spritprice"]), **map_after(n)}
        have = {k: number(s, "ObjectList", k) for k in want}
        if have != want:
            fail(f"after welcome {n}: main-screen values {have}, not {want}")
        if number(s, "TentaclesList", "Sprit0") != n:
            fail(f"after welcome {n}: Sprit0 is {number(s, 'TentaclesList', 'Sprit0')}")
    elif n != welcomed:
        fail(f"day {runs}: {n} spirits bought, {welcomed} welcomed before")
    elif orbs >= int(stories[n + 1]["spritprice"]):
        fail(f"day {runs}: {orbs} orbs reach the next price and no spirit came")
    if number(s, "ObjectList", "Reisyu") != orbs:
        fail(f"day {runs}: {number(s, 'ObjectList', 'Reisyu')} orbs, not {orbs}")
    before = after
if welcomed != goal:
    fail(f"only {welcomed} spirits welcomed")
if sanitized:
    print(f"story headless play: ok ({runs} runs, the first {goal} chapters under the sanitizers)")
    sys.exit(0)

# Every spirit has come: the shop has no buy button left, and nothing changes when the player looks for it.
before = save()
log = run([(0.5, "main:/UI/Bottom/ShopButton", 1), (1.0, "shop:/UI/Panel/Buy", 1)])
if "shop:/UI/Panel/Buy" not in log:
    fail("the buy button is still there after the last spirit:\n" + log)
after = save()
for key in ("StoriesList", "ObjectList"):
    for name in ("Shikigami", "Reisyu", "SpritPrice"):
        if name in before[key] and number(before, key, name) != number(after, key, name):
            fail(f"{name} changed after the last spirit")
print(f"story headless play: ok ({runs} runs)")
PY
