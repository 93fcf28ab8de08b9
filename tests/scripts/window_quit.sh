#!/usr/bin/env bash
# The quit question in the real window under a virtual display, with Escape pressed through SDL's event
# queue as a keyboard gives it: Escape on the main screen asks, over a dim backdrop that reaches past the
# safe area to the window's edges; Escape again, or no, plays on; yes ends the game, saved. The content is
# the shipped one with the tutorial read through, so no page lies over the main screen.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"

cp -r "$src/content" "$work/content"
sed -i 's/{name: TutorialStep, type: Int, value: 0}/{name: TutorialStep, type: Int, value: 31}/' "$work/content/scenes/system.yaml"
grep -q 'TutorialStep, type: Int, value: 31' "$work/content/scenes/system.yaml" || fail "the tutorial step was not set"
# A phone with a notch and a home bar: the backdrop must cover them too.
run=(--content-dir "$work/content" --save-dir "$work/save" --size 540x960 --safe-area 0,60,0,40)
"$bin" --verbose --headless --frames 30 "${run[@]}" >/dev/null 2>"$work/log" || fail "first start"

# window NAME FRAMES [--tap ...]: a window run; its log in $work/NAME.log, its last frame in $work/NAME.png.
window() {
  local name=$1 frames=$2
  shift 2
  env LD_PRELOAD="$preload" "$bin" --verbose --frames "$frames" "${run[@]}" --screenshot "$work/$name.png" "$@" \
    >"$work/$name.out" 2>"$work/$name.log" || { cp "$work/$name.log" "$work/log"; fail "the window run $name failed"; }
  cp "$work/$name.log" "$work/log"
}
# The frames a run lasted, as the game reports when its window closes.
lasted() { sed -n 's/^hollowmere: closed after \([0-9]*\) frames.*/\1/p' "$work/$1.out"; }
# pixel NAME X Y: the picture's red, green and blue there.
pixel() {
  python3 - "$work/$1.png" "$2" "$3" <<'PY'
import struct, sys, zlib
data = open(sys.argv[1], "rb").read()
pos, idat = 8, b""
while pos < len(data):
    (n,), kind = struct.unpack(">I", data[pos:pos + 4]), data[pos + 4:pos + 8]
    body = data[pos + 8:pos + 8 + n]
    pos += 12 + n
    if kind == b"IHDR":
        width, height, depth, colour = struct.unpack(">IIBB", body[:10])
    elif kind == b"IDAT":
        idat += body
raw, bpp = zlib.decompress(idat), {2: 3, 6: 4}[colour]
stride, x, y = width * bpp, int(sys.argv[2]), int(sys.argv[3])
prev, i = bytearray(stride), 0
for row in range(y + 1):
    f, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
    i += 1 + stride
    for k in range(stride):
        a, b, c = (line[k - bpp] if k >= bpp else 0), prev[k], (prev[k - bpp] if k >= bpp else 0)
        if f == 1: line[k] = (line[k] + a) & 255
        elif f == 2: line[k] = (line[k] + b) & 255
        elif f == 3: line[k] = (line[k] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[k] = (line[k] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    prev = line
print(*prev[x * bpp:x * bpp + 3])
PY
}
# The question's box is cream where its middle is; the strip above the safe area and the home bar below.
box() { read -r r g b <<<"$(pixel "$1" 270 445)"; [ "$r" -gt 235 ] && [ "$g" -gt 225 ] && [ "$b" -gt 200 ]; }
brightness() { read -r r g b <<<"$(pixel "$1" "$2" "$3")"; echo $((r + g + b)); }

window plain 40
! box plain || fail "a cream box in the middle of the main screen before any question"

window ask 40 --tap back
grep -q "scripted key: Escape (back)" "$work/ask.log" || fail "Escape was never pressed"
box ask || fail "Escape on the main screen showed no question"
[ "$(lasted ask)" = 40 ] || fail "the question alone ended the game"
for at in "270 20" "270 950"; do
  plain=$(brightness plain $at) dim=$(brightness ask $at)
  [ $((dim * 10)) -lt $((plain * 7)) ] || fail "the backdrop does not dim the window's edge at ($at): $plain -> $dim"
done

window again 50 --tap back --tap back
box ask && ! box again || fail "Escape again left the question up"
[ "$(lasted again)" = 50 ] || fail "Escape again ended the game"

window no 50 --tap back --tap main:/UI/Quit/Box/No
grep -q "scripted tap on main:/UI/Quit/Box/No at ([0-9]*, [0-9]*) lands on /UI/Quit/Box/No" "$work/no.log" ||
  fail "no was never tapped"
! box no || fail "no left the question up"
[ "$(lasted no)" = 50 ] || fail "no ended the game"

saved() { "$bin" save show --save-dir "$work/save" | python3 -c "import json, sys; print(json.load(sys.stdin)['MainTime'])"; }
before=$(saved)
window yes 600 --tap back --tap main:/UI/Quit/Box/Yes
grep -q "scripted tap on main:/UI/Quit/Box/Yes at ([0-9]*, [0-9]*) lands on /UI/Quit/Box/Yes" "$work/yes.log" ||
  fail "yes was never tapped"
frames=$(lasted yes)
[ -n "$frames" ] && [ "$frames" -lt 600 ] || fail "yes did not end the game (it ran $frames frames)"
grep -q "完全終了したので：セーブしました" "$work/yes.log" || fail "the game was not saved as it ended"
after=$(saved)
[ "$after" != "$before" ] || fail "the save time did not move: $before"
echo "window: Escape asked over a dim window, Escape again and no played on, yes ended the game after $frames frames, saved"
