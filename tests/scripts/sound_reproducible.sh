#!/usr/bin/env bash
# Synthesises every sound afresh and checks it against content/sound byte for byte: the folder holds
# exactly what the tool writes, so the committed sounds can always be made again from their source.
# Usage: bash sound_reproducible.sh <hollowmere-binary> <source-dir>
set -euo pipefail
game=$1
src=$2
tool="$(dirname "$game")/hollowmere_sound"
[ -x "$tool" ] || { echo "sound_reproducible: $tool not built" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$tool" "$out" >/dev/null
made=$(cd "$out" && ls | sort)
kept=$(cd "$src/content/sound" && ls | sort)
[ "$made" = "$kept" ] || { echo "sound_reproducible: content/sound holds '$kept', the tool writes '$made'" >&2; exit 1; }
for f in $made; do
  cmp -s "$out/$f" "$src/content/sound/$f" ||
    { echo "sound_reproducible: content/sound/$f differs from what the tool writes (run hollowmere_sound content/sound)" >&2; exit 1; }
  # The music is checked by sound_files.sh; an effect is a 22050 Hz mono 16-bit wave, and not silence.
  case "$f" in *.ogg) continue ;; esac
  python3 - "$out/$f" <<'PY'
import struct, sys, wave
with wave.open(sys.argv[1]) as w:
    assert (w.getframerate(), w.getnchannels(), w.getsampwidth()) == (22050, 1, 2), sys.argv[1]
    frames = w.readframes(w.getnframes())
peak = max(abs(v) for (v,) in struct.iter_unpack("<h", frames))
assert 3000 < peak <= 32000, (sys.argv[1], peak)
PY
done
echo "sound_reproducible: $(echo "$made" | wc -l) sounds made again, all the same"
