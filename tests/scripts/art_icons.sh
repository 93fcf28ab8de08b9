#!/usr/bin/env bash
# The committed creature icons as the encyclopedia shows them: no two closer at 60 px than the art tool's
# bound, and every rare one black and white. Then the check itself is shown to bite: a copy of the art
# with one icon doubled, and one with a rare icon swapped for a coloured one, must both be refused.
# Usage: bash art_icons.sh <hollowmere-binary> <source-dir>
set -euo pipefail
game="$1"
src="$2"
tool="$(dirname "$game")/hollowmere_art"
[ -x "$tool" ] || { echo "art_icons: $tool not built (install libcairo2-dev with tools/setup.sh)" >&2; exit 1; }
"$tool" --check-icons "$src/content/art" "$src/content"

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
cp -r "$src/content/art/creatures" "$tmp/"
cp "$tmp/creatures/41.png" "$tmp/creatures/42.png"
if "$tool" --check-icons "$tmp" "$src/content" 2>"$tmp/err" >/dev/null; then
  echo "art_icons: two identical icons (41, 42) passed the check" >&2; exit 1
fi
grep -q "creatures 41 and 42 differ by 0.0" "$tmp/err" || { cat "$tmp/err" >&2; exit 1; }

cp "$src/content/art/creatures/42.png" "$tmp/creatures/42.png"
cp "$tmp/creatures/4.png" "$tmp/creatures/7.png"   # a pale-coloured white-grade icon in a rare slot
if "$tool" --check-icons "$tmp" "$src/content" 2>"$tmp/err" >/dev/null; then
  echo "art_icons: a coloured icon in a rare slot passed the check" >&2; exit 1
fi
grep -q "creature 7 is rare but" "$tmp/err" || { cat "$tmp/err" >&2; exit 1; }
echo "art_icons: the check refuses a doubled icon and a coloured rare one"
