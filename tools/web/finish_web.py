#!/usr/bin/env python3
"""Finishes the web folder build_web.sh made: every file the page loads gets a name carrying a hash of
its content (index.html maps the source names to them, and the scripts import each other by them); the
service worker is written with the list of those files; and each file that compresses well gets a .br
and a .gz beside it, for a server to send as they are.

Usage: finish_web.py OUT_DIR
The page (index.html), its service worker (sw.js) and the desktop's frames (frames/, a test page's)
keep their names. The same folder contents give the same names, byte for byte.
"""
import gzip
import hashlib
import json
import os
import re
import sys

import brotli

out = sys.argv[1]
KEEP = {"index.html", "sw.js"}
# Files already compressed in their own format gain nothing from another round.
PACKED = {".png", ".woff2", ".ogg", ".br", ".gz"}


def digest(data):
    return hashlib.sha256(data).hexdigest()[:12]


def hashed_name(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{digest(data)}{ext}"


def files():
    for root, dirs, names in os.walk(out):
        dirs.sort()
        for n in sorted(names):
            rel = os.path.relpath(os.path.join(root, n), out).replace(os.sep, "/")
            if rel in KEEP or rel.startswith("frames/"):
                continue
            yield rel


def read(rel):
    with open(os.path.join(out, rel), "rb") as f:
        return f.read()


def write(rel, data):
    with open(os.path.join(out, rel), "wb") as f:
        f.write(data)


# The content bundle, trimmed of what the page never reads: the files only the content commands read
# (the layout check's screens, the unplaced classes' reasons) and the format's example scenes that
# file names; a table of line breaks the same as another's is written once, as "@OTHER" (game.js
# expands it). Every other table and scene passes as it is, whatever the content adds.
def trim_bundle(rel):
    path = os.path.join(out, rel)
    if not os.path.isfile(path):
        return
    with open(path, encoding="utf-8") as f:
        bundle = json.load(f)
    text = bundle.get("text", {})
    unread = {"content/layout.yaml", "content/unplaced.yaml"}
    examples = re.search(r"^examples:\s*\[([^\]]*)\]", text.get("content/unplaced.yaml", ""), re.M)
    for name in (examples.group(1).split(",") if examples else []):
        unread.add(f"content/scenes/{name.strip()}.yaml")
    for name in unread:
        text.pop(name, None)
    breaks = bundle.get("breaks", {})
    seen = {}
    for locale in sorted(breaks):
        key = json.dumps(breaks[locale], sort_keys=True, ensure_ascii=False)
        if key in seen:
            breaks[locale] = "@" + seen[key]
        else:
            seen[key] = locale
    with open(path, "w", encoding="utf-8") as f:
        json.dump(bundle, f, ensure_ascii=False, separators=(",", ":"))


trim_bundle("content.json")

# The pictures of a first start's first frame (build_web.sh wrote its draw list), to preload.
first_pictures = []
first_frame = os.path.join(out, "first-frame.json")
if os.path.isfile(first_frame):
    with open(first_frame, encoding="utf-8") as f:
        items = json.load(f)["items"]
    os.remove(first_frame)
    first_pictures = sorted({"art/" + re.sub(r"\.png$", "", i["sprite"]) + ".png" for i in items if i.get("kind") == "sprite"})

names = {}
# The scripts import each other: each is named after its imports are, its text naming them.
scripts = {rel for rel in files() if rel.endswith(".js")}
IMPORT = re.compile(r'(from\s+")\./([\w.-]+\.js)(")')


def name_script(rel, seen=()):
    if rel in names:
        return names[rel]
    if rel in seen:
        sys.exit(f"finish_web: {rel} imports itself through {' '.join(seen)}")
    text = read(rel).decode()
    for dep in IMPORT.findall(text):
        name_script(dep[1], seen + (rel,))
    text = IMPORT.sub(lambda m: m.group(1) + "./" + names[m.group(2)] + m.group(3), text)
    data = text.encode()
    names[rel] = hashed_name(rel, data)
    os.remove(os.path.join(out, rel))
    write(names[rel], data)
    return names[rel]


for rel in sorted(scripts):
    name_script(rel)

# The manifest names its icons: they are named first, then the manifest by what it then says.
others = [rel for rel in files() if rel not in names.values()]
for rel in others:
    if rel.endswith(".webmanifest"):
        continue
    data = read(rel)
    names[rel] = hashed_name(rel, data)
    os.rename(os.path.join(out, rel), os.path.join(out, names[rel]))
for rel in others:
    if not rel.endswith(".webmanifest"):
        continue
    manifest = json.loads(read(rel))
    for icon in manifest.get("icons", []):
        icon["src"] = names[icon["src"]]
    data = (json.dumps(manifest, ensure_ascii=False, indent=1) + "\n").encode()
    names[rel] = hashed_name(rel, data)
    os.remove(os.path.join(out, rel))
    write(names[rel], data)

# The page: its own references by their new names, and the map the scripts look names up in.
page = read("index.html").decode()
for rel in sorted(names, key=len, reverse=True):
    page = re.sub(r'(["(])' + re.escape(rel) + r'([")])', lambda m: m.group(1) + names[rel] + m.group(2), page)
assets = json.dumps(names, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
# The sizes of what the loading screen counts, so its progress is of the files, whatever encoding they
# come in.
sizes = json.dumps({rel: os.path.getsize(os.path.join(out, names[rel])) for rel in ("hollowmere.wasm", "content.json")
                    if rel in names}, separators=(",", ":"))
page = page.replace("<!-- assets -->", f'<script type="application/json" id="assets">{assets}</script>\n'
                                       f'<script type="application/json" id="sizes">{sizes}</script>')
preloads = "\n".join(f'<link rel="preload" href="{names[p]}" as="image">' for p in first_pictures if p in names)
page = page.replace("<!-- first pictures -->", preloads)
write("index.html", page.encode())

version = digest("".join(f"{k}={v}\n" for k, v in sorted(names.items())).encode() + page.encode())
worker = read("sw.js").decode()
# A wave with an Ogg beside it is only a fallback: the worker does not fetch it ahead.
kept = sorted(built for rel, built in names.items()
              if not (rel.endswith(".wav") and rel[:-4] + ".ogg" in names))
worker = worker.replace("@VERSION@", version).replace('"@FILES@"', json.dumps(kept))
write("sw.js", worker.encode())

# Compressed copies beside each file that shrinks by a tenth or more.
for root, dirs, found in os.walk(out):
    for n in found:
        path = os.path.join(root, n)
        if os.path.splitext(n)[1] in PACKED:
            continue
        with open(path, "rb") as f:
            data = f.read()
        br = brotli.compress(data, quality=11)
        gz = gzip.compress(data, compresslevel=9, mtime=0)
        if len(br) <= 0.9 * len(data):
            with open(path + ".br", "wb") as f:
                f.write(br)
        if len(gz) <= 0.9 * len(data):
            with open(path + ".gz", "wb") as f:
                f.write(gz)
print(f"finish_web: {len(names)} files named by their contents, build {version}")
