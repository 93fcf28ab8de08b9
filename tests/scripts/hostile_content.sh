#!/usr/bin/env bash
# Hostile content folders: each row is an author's (or an attacker's) content and what the game and the
# content check make of it: an exit status and a message naming the file, never a signal or a hang.
set -uo pipefail
bin=$1
src=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# A picture bomb: a valid 30000 x 30000 PNG as the background, 100 KB on disk and gigabytes decoded.
cp -r "$src/content" "$dir/bomb"
python3 - "$dir/bomb/art/bg/main.png" <<'PY' || fail "cannot make the picture"
import struct, sys, zlib
w = h = 30000
def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
z = zlib.compressobj(9)
row = b"\0" * (1 + (w + 7) // 8)  # one bit a pixel, grey
body = b"".join(z.compress(row) for _ in range(h)) + z.flush()
head = struct.pack(">IIBBBBB", w, h, 1, 0, 0, 0, 0)
with open(sys.argv[1], "wb") as f:
    f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", head) + chunk(b"IDAT", body) + chunk(b"IEND", b""))
PY
# A scene that loads itself beside itself as it starts, and two that load each other.
cp -r "$src/content" "$dir/cycles"
cat >"$dir/cycles/scenes/selfload.yaml" <<'YAML'
scene: selfload
objects:
  - name: Flow
    components:
      - {class: FlowSceneLoad, id: again, fields: {Add: true, SceneName: selfload}}
      - class: Flowchart
        fields: {blocks: [{name: Open, onStart: true, commands: ["#again"]}]}
YAML
for pair in "ping pong" "pong ping"; do
  set -- $pair
  cat >"$dir/cycles/scenes/$1.yaml" <<YAML
scene: $1
objects:
  - name: Flow
    components:
      - {class: FlowSceneLoadAsync, id: other, fields: {Add: true, SceneName: $2}}
      - class: Flowchart
        fields: {blocks: [{name: Open, onStart: true, commands: ["#other"]}]}
YAML
done
bomb="$dir/bomb/art/bg/main.png is 30000 x 30000 pixels; the game draws pictures of at most 4096 pixels a side"
run="--headless --frames 5 --now 2026-08-01T10:00:00Z --save-dir \"$dir/save\""

# expected-exit | words in the output | command line (eval'd)
rows=(
  "1|$dir/bomb/art/bg/main.png: the picture is 30000 x 30000 pixels|content check \"$dir/bomb\""
  "0|$bomb: drawn as nothing|$run --content-dir \"$dir/bomb\" --screenshot \"$dir/bomb.png\""
  "1|$dir/cycles/scenes/selfload.yaml:5: FlowSceneLoad loads scene \"selfload\" beside itself: selfload -> selfload is a scene load cycle|content check \"$dir/cycles\""
  "1|$dir/cycles/scenes/pong.yaml:5: FlowSceneLoadAsync loads scene \"ping\" beside \"pong\", which it loads again: pong -> ping -> pong|content check \"$dir/cycles\""
  "0|scene \"selfload\" not loaded beside itself: selfload -> selfload is a scene load cycle|$run --content-dir \"$dir/cycles\" --scene selfload"
  "0|scene \"ping\" not loaded beside itself: ping -> pong -> ping is a scene load cycle|$run --content-dir \"$dir/cycles\" --scene ping"
)
for row in "${rows[@]}"; do
  want=${row%%|*}; rest=${row#*|}; words=${rest%%|*}; line=${rest#*|}
  out=$(eval timeout 60 "\"$bin\"" "$line" 2>&1); rc=$?
  [ "$rc" = "$want" ] || fail "'$line' exited $rc, wanted $want: $(printf '%s\n' "$out" | tail -3)"
  grep -qF -- "$words" <<<"$out" || fail "'$line' did not say '$words': $(printf '%s\n' "$out" | tail -3)"
done
[ -s "$dir/bomb.png" ] || fail "no picture of the screen without its background"
echo ok
