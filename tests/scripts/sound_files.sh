#!/usr/bin/env bash
# Lists every sound the game ships with its length, channels and rate, and holds them to what a game
# played over weeks needs: each piece of music (Ogg Vorbis) at least two minutes long, in stereo at
# 44.1 kHz, at most 1 MB per two minutes, and looping without a click: the step from its last sample to
# its first no larger than 0.02 of full scale (a click is a step of a tenth or more). Effects are short
# mono waves. The list names the music the scenes play: main screen, story, ending.
# Usage: bash sound_files.sh <hollowmere-binary> <source-dir>
set -euo pipefail
game=$1
src=$2
tool="$(dirname "$game")/hollowmere_sound"
[ -x "$tool" ] || { echo "sound_files: $tool not built" >&2; exit 1; }
dir="$src/content/sound"
problems=0
for name in music story ending; do
  [ -f "$dir/$name.ogg" ] || { echo "sound_files: content/sound/$name.ogg is missing" >&2; problems=1; }
done
echo "file            seconds  channels  rate    join    largest step"
for f in "$dir"/*.ogg; do
  read -r name seconds channels rate join largest < <("$tool" --info "$f")
  bytes=$(stat -c %s "$f")
  printf '%-15s %7s  %8s  %-6s  %-6s  %s  (%s bytes)\n' "$name" "$seconds" "$channels" "$rate" "$join" "$largest" "$bytes"
  python3 - "$name" "$seconds" "$channels" "$rate" "$join" "$bytes" <<'PY' || problems=1
import sys
name, seconds, channels, rate, join, size = sys.argv[1], float(sys.argv[2]), int(sys.argv[3]), int(sys.argv[4]), float(sys.argv[5]), int(sys.argv[6])
bad = []
if seconds < 120: bad.append(f"{seconds:.1f} s, under two minutes")
if (channels, rate) != (2, 44100): bad.append(f"{channels} channels at {rate} Hz, not stereo at 44100")
if join > 0.02: bad.append(f"its loop's join steps {join:.4f} of full scale (at most 0.02)")
if size > 1_000_000 * seconds / 120: bad.append(f"{size} bytes, over 1 MB per two minutes")
for b in bad: print(f"sound_files: {name}: {b}", file=sys.stderr)
sys.exit(1 if bad else 0)
PY
done
for f in "$dir"/*.wav; do
  python3 - "$f" <<'PY' || problems=1
import os, sys, wave
with wave.open(sys.argv[1]) as w:
    seconds = w.getnframes() / w.getframerate()
    print(f"{os.path.basename(sys.argv[1]):<15} {seconds:7.3f}  {w.getnchannels():8}  {w.getframerate()}")
    if seconds > 3 or w.getnchannels() != 1:
        print(f"sound_files: {sys.argv[1]}: an effect should be a short mono wave", file=sys.stderr)
        sys.exit(1)
PY
done
exit $problems
