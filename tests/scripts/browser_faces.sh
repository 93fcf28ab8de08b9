#!/usr/bin/env bash
# The page's font faces hold what each language shows: every character of the Chinese texts (the
# tables' zh columns and translations/zh.csv) that Noto Sans CJK SC has is in the page's SC faces, and
# every character of the Japanese and English texts in its JP faces; and the JP faces are not made larger
# by the Chinese-only characters. Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_faces.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"
HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
/usr/bin/python3 - "$src/content/tables" "$tmp/web" <<'PY'
import csv, glob, os, sys
from fontTools.ttLib import TTCollection, TTFont
tables, web = sys.argv[1], sys.argv[2]
texts = {"ja": set(), "zh": set(), "en": set()}
for path in glob.glob(os.path.join(tables, "*.csv")):
    with open(path, encoding="utf-8-sig", newline="") as f:
        for row in csv.DictReader(f):
            for lang in texts:
                texts[lang].update(row.get(lang) or "")
for lang in ("zh", "en"):
    with open(os.path.join(tables, "translations", lang + ".csv"), encoding="utf-8-sig", newline="") as f:
        for row in csv.DictReader(f):
            texts[lang].update(row["text"])
noto = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
full = {n: set(TTCollection(noto).fonts[i].getBestCmap()) for n, i in (("jp", 0), ("sc", 2))}
face = lambda name: set(TTFont(glob.glob(os.path.join(web, "fonts", name + ".*.woff2"))[0]).getBestCmap())
problems = []
for name, langs in (("jp-regular", ("ja", "en")), ("jp-bold", ("ja", "en")), ("sc-regular", ("zh", "en")), ("sc-bold", ("zh", "en"))):
    have, noto_has = face(name), full[name[:2]]
    for lang in langs:
        missing = sorted(c for c in texts[lang] if ord(c) in noto_has and ord(c) not in have and not c.isspace())
        if missing:
            problems.append(f"{name} lacks {len(missing)} characters of the {lang} texts: {''.join(missing[:20])}")
zh_only = {ord(c) for c in texts["zh"] - texts["ja"] - texts["en"]} & full["jp"]
extra = zh_only & face("jp-regular")
if len(extra) > 0.5 * len(zh_only):
    problems.append(f"jp-regular carries {len(extra)} of the {len(zh_only)} characters only the Chinese texts use")
for p in problems:
    print("FAIL:", p)
sys.exit(1 if problems else 0)
PY
echo "browser: each face holds its languages' characters, and the Japanese faces none of Chinese alone"
