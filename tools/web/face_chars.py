#!/usr/bin/env python3
"""The characters a font face of the page must hold: every text of the content's tables (translation
tables included) and scenes, without the columns and translations of the languages the face is not
drawn in, and printable ASCII for numbers and times. The Japanese face draws Japanese and English, the
Chinese face Chinese and English: each leaves out the other's own text, which only makes it larger.

Usage: face_chars.py CONTENT_DIR ja|zh OUT_FILE
"""
import csv
import glob
import os
import sys

content, language, out = sys.argv[1], sys.argv[2], sys.argv[3]
other = {"ja": "zh", "zh": "ja"}[language]
chars = set(chr(c) for c in range(0x20, 0x7f))
for path in sorted(glob.glob(os.path.join(content, "tables", "**", "*.csv"), recursive=True)):
    # A translation table of the other language (translations/zh.csv) is that language's text alone.
    if os.path.basename(os.path.dirname(path)) == "translations" and os.path.splitext(os.path.basename(path))[0] == other:
        continue
    with open(path, encoding="utf-8-sig", newline="") as f:
        rows = list(csv.reader(f))
    if not rows:
        continue
    header = rows[0]
    for row in rows:
        for i, cell in enumerate(row):
            if i < len(header) and header[i] == other and row is not rows[0]:
                continue
            chars.update(cell)
for path in sorted(glob.glob(os.path.join(content, "scenes", "*.yaml"))):
    with open(path, encoding="utf-8") as f:
        chars.update(f.read())
chars.discard("\n")
chars.discard("\r")
with open(out, "w", encoding="utf-8") as f:
    f.write("".join(sorted(chars)))
