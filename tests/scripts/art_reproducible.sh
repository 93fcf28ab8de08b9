#!/usr/bin/env bash
# Redraws every picture into a fresh folder and checks it against content/art: the README lists exactly
# the files the tool writes, each has the stated size, and the committed copy has the same pixels. The
# README's creature lines and its rarity-per-slot table must also say what content/tables/tentacles.csv
# says for those ids (family, colour and rarity), since that table is what the icons are drawn from.
# Usage: bash art_reproducible.sh <hollowmere-binary> <source-dir>
set -euo pipefail
game="$1"
src="$2"
tool="$(dirname "$game")/hollowmere_art"
if [ ! -x "$tool" ]; then
  echo "art_reproducible: $tool not built (install libcairo2-dev with tools/setup.sh and reconfigure)" >&2
  exit 1
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$tool" "$out/art" "$src/content" >/dev/null

python3 - "$src/content/art" "$out/art" "$tool" "$src/content/tables/tentacles.csv" <<'PY'
import csv, os, re, struct, subprocess, sys

committed, drawn, tool, table = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4]
problems = []

creatures = {}
with open(table, encoding="utf-8-sig", newline="") as f:
    for row in csv.DictReader(f):
        creatures[int(row["id"])] = (row["type"], row["color"], int(row["rare"]))

def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        return None
    return struct.unpack(">II", head[16:24])

# Rows of the README's tables: | `address` | W×H | ...
listed = {}
row = re.compile(r"^\|\s*`([^`]+\.png)`\s*\|\s*(\d+)\s*[×x]\s*(\d+)\s*\|(.*)$")
# A creature's purpose: "family, grade, rarity N".
creature_line = re.compile(r"^\s*(\w+),\s*(\w+),\s*rarity\s+(\d+)\s*\|\s*$")
# The rarity-per-slot table: | grade | black | ... and | rarity, ... (ids A–B) | 1 | 1 | ...
slot_row = re.compile(r"^\|\s*(grade|rarity\b[^|]*\(ids\s+(\d+)\s*[–-]\s*(\d+)\))\s*((?:\|[^|]*)+)\|\s*$")
creature_lines = 0
with open(os.path.join(committed, "README.md"), encoding="utf-8") as f:
    for n, line in enumerate(f, 1):
        line = line.rstrip("\n")
        m = row.match(line)
        if m:
            if m.group(1) in listed:
                problems.append(f"README line {n}: {m.group(1)} listed twice")
            listed[m.group(1)] = (int(m.group(2)), int(m.group(3)))
            c = re.fullmatch(r"creatures/(\d+)\.png", m.group(1))
            if c:
                creature_lines += 1
                cid = int(c.group(1))
                p = creature_line.match(m.group(4))
                if cid not in creatures:
                    problems.append(f"README line {n}: creature {cid} has no row in tentacles.csv")
                elif not p:
                    problems.append(f"README line {n}: creature {cid} should read \"family, grade, rarity N\"")
                else:
                    said = (p.group(1), p.group(2), int(p.group(3)))
                    if said != creatures[cid]:
                        problems.append(f"README line {n}: creature {cid} is \"{said[0]}, {said[1]}, rarity {said[2]}\" "
                                        f"but tentacles.csv has \"{creatures[cid][0]}, {creatures[cid][1]}, rarity {creatures[cid][2]}\"")
            continue
        m = slot_row.match(line)
        if m:
            cells = [x.strip() for x in m.group(4).strip("|").split("|")]
            if m.group(1) == "grade":
                ids, what, field = sorted(creatures), "colour", 1
            else:
                ids, what, field = range(int(m.group(2)), int(m.group(3)) + 1), "rarity", 2
            for cid in ids:
                slot = (cid - 1) % 8
                if cid not in creatures or slot >= len(cells):
                    problems.append(f"README line {n}: no {what} for creature {cid}")
                elif cells[slot] != str(creatures[cid][field]):
                    problems.append(f"README line {n}: slot {slot + 1} says {what} {cells[slot]}, "
                                    f"but tentacles.csv gives creature {cid} {creatures[cid][field]}")
if not listed:
    problems.append("README lists no pictures")
if creature_lines != len(creatures):
    problems.append(f"README lists {creature_lines} creatures, tentacles.csv {len(creatures)}")

def pngs(root):
    found = set()
    for d, _, files in os.walk(root):
        for name in files:
            if name.endswith(".png"):
                found.add(os.path.relpath(os.path.join(d, name), root).replace(os.sep, "/"))
    return found

made, kept = pngs(drawn), pngs(committed)
for a in sorted(made - listed.keys()):
    problems.append(f"{a}: drawn by the tool but not in the README")
for a in sorted(kept - listed.keys()):
    problems.append(f"{a}: committed but not in the README")

for a, size in sorted(listed.items()):
    new, old = os.path.join(drawn, a), os.path.join(committed, a)
    if a not in made:
        problems.append(f"{a}: listed but not drawn")
        continue
    got = png_size(new)
    if got != size:
        problems.append(f"{a}: drawn at {got}, README says {size}")
    if a not in kept:
        problems.append(f"{a}: not committed")
        continue
    with open(new, "rb") as x, open(old, "rb") as y:
        if x.read() == y.read():
            continue
    # Another libpng may compress differently; the pixels are what must agree.
    if subprocess.run([tool, "--same-pixels", new, old]).returncode != 0:
        problems.append(f"{a}: committed picture differs from what the tool draws (redraw with hollowmere_art content/art)")

for p in problems:
    print("art_reproducible:", p, file=sys.stderr)
print(f"art_reproducible: {len(listed)} pictures checked, {len(problems)} problems")
sys.exit(1 if problems else 0)
PY
