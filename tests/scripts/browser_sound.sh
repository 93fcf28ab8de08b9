#!/usr/bin/env bash
# The game's sound in the browser build, played in Debian's chromium (tests/app/web/browser_sound.mjs):
# the music loop from the first tap at the settings' volume, the tree's and the harvest's effects, and
# the music silent while an advert plays (on a copy of the content with the tutorial read and a
# three-second advert). Skipped (77) where clang-19's WebAssembly pieces are not installed.
# Usage: bash browser_sound.sh <hollowmere-binary> <source-dir>
set -euo pipefail
source "$(dirname "$0")/browser.bash"
browser_test "$1" "$2"

HM_WEB_FRAMES=0 bash "$src/tools/web/build_web.sh" "$bin" "$src" "$tmp/web" >/dev/null
for name in music.ogg story.ogg ending.ogg tap.wav harvest.wav button.wav; do
  cmp -s "$src/content/sound/$name" "$(web_file "$tmp/web" "sound/$name")" || fail "the web folder does not carry sound/$name"
done

cp -r "$src/content" "$tmp/content"
sed -i 's/{name: TutorialStep, type: Int, value: 0}/{name: TutorialStep, type: Int, value: 31}/' "$tmp/content/scenes/system.yaml"
sed -i 's/^advertSeconds: .*/advertSeconds: 3/' "$tmp/content/services.yaml"
grep -q 'TutorialStep, type: Int, value: 31' "$tmp/content/scenes/system.yaml" || fail "the tutorial step was not set"
grep -q '^advertSeconds: 3$' "$tmp/content/services.yaml" || fail "the advert length was not set"
cp -r "$tmp/web" "$tmp/advert"
"$bin" content bundle "$(web_file "$tmp/advert" content.json)" --content-dir "$tmp/content" >/dev/null

timeout 120 node "$src/tests/app/web/browser_sound.mjs" "$tmp/web" "$tmp/advert" "$shots"
echo "browser: the music loops from the first tap at the settings' volume, taps and harvests sound, adverts hush the music"
