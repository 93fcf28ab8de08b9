#!/usr/bin/env bash
# Makes the folder the browser front end is served from: the page and its script, the pictures, the
# Noto Sans CJK faces cut down to the characters the content uses, and frames drawn by the game itself
# (draw lists written by a headless run of the shipped content, laid out with the desktop's fonts and
# line breaking). The content is checked first: a broken table or scene stops here, not in the browser.
# Where clang-19's WebAssembly pieces are installed, the game itself is built for the browser too
# (tools/web/wasm, into wasm/ beside the binary) with its content bundle (content.json); the page then
# runs the game, and shows the desktop's frames with ?frames. Without them it shows only those frames.
# Usage: build_web.sh <hollowmere-binary> <source-dir> <out-dir> [<reference-dir>]
# With a reference folder, the desktop's own picture of each frame is written there too (for the tests).
set -euo pipefail
bin="$1"
src="$2"
out="$3"
reference="${4:-}"
[ -z "$reference" ] || mkdir -p "$reference"
# HM_WEB_CONTENT builds the page from another content folder (the same checks apply).
content="${HM_WEB_CONTENT:-$src/content}"
fonts=/usr/share/fonts/opentype/noto
py=/usr/bin/python3   # Debian's, which has fontTools (python3-fonttools)

if ! check=$("$bin" content check "$content" 2>&1); then
  printf '%s\n' "$check" >&2
  echo "build_web: the content has problems (above); no web folder made" >&2
  exit 1
fi
rm -rf "$out"
mkdir -p "$out/fonts" "$out/frames"
cp "$src/src/app/web/"{index.html,hollowmere.js,game.js,wasi.js,sound.js,lang.js,assets.js,sw.js,manifest.webmanifest} "$out/"
if bash "$src/tools/web/wasm/present.sh"; then
  wasm_build="$(dirname "$bin")/wasm"
  # One module build at a time: two web folders made at once (the browser tests run side by side) would
  # configure the same build folder together and trip over each other's files.
  { flock 9 && cmake -S "$src/tools/web/wasm" -B "$wasm_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$src/tools/web/wasm/wasm32-wasi.cmake" &&
    cmake --build "$wasm_build" && cp "$wasm_build/hollowmere.wasm" "$out/"; } 9>"$wasm_build.lock" >"$out/wasm-build.log" 2>&1 ||
    { cat "$out/wasm-build.log" >&2; echo "build_web: the WebAssembly module did not build" >&2; exit 1; }
  rm -f "$out/wasm-build.log"
  "$bin" content bundle "$out/content.json" --content-dir "$content" >/dev/null
  # A first start's first frame: its pictures are preloaded by the page from its first bytes.
  first=$(mktemp -d)
  "$bin" --headless --frames 2 --now 2026-01-01T00:00:00Z --save-dir "$first/saves" --content-dir "$content" --lang ja \
    --size 390x844 --draw-list "$out/first-frame.json" >/dev/null 2>"$first/log" || { cat "$first/log" >&2; rm -rf "$first"; exit 1; }
  rm -rf "$first"
  # The game's sounds, fetched by the page as the game first asks for each.
  mkdir -p "$out/sound"
  cp "$content"/sound/*.wav "$content"/sound/*.ogg "$out/sound/"
else
  echo "build_web: no WebAssembly toolchain (tools/setup.sh installs it): the page shows the desktop's frames only" >&2
fi
cp -r "$content/art" "$out/art"
rm -f "$out/art/README.md"
# The contact sheets are for the art README, not the game.
rm -rf "$out/art/sheets"

# Each face holds every character a table or scene can show in the languages it is drawn in
# (tools/web/face_chars.py). Cutting the faces down takes most of the time here: the cuts are kept
# beside the binary, by the characters they hold, and a later build with the same characters takes them
# from there.
subset() {  # collection face language output
  local chars="$out/fonts/chars-$3.txt"
  "$py" "$src/tools/web/face_chars.py" "$content" "$3" "$chars"
  local cuts
  cuts="$(dirname "$bin")/web-fonts/$(sha256sum "$chars" | cut -c1-16)"
  if [ ! -s "$cuts/$4" ]; then
    mkdir -p "$cuts"
    "$py" -m fontTools.subset "$fonts/$1" --font-number="$2" --text-file="$chars" --layout-features='*' \
      --flavor=woff2 --output-file="$cuts/$4.$$.new" 2>/dev/null
    # Each build cuts into a name of its own: two builds at once (the browser tests run side by side)
    # would otherwise move one file from under each other.
    mv -f "$cuts/$4.$$.new" "$cuts/$4"
  fi
  cp "$cuts/$4" "$out/fonts/$4"
  rm -f "$chars"
}
subset NotoSansCJK-Regular.ttc 0 ja jp-regular.woff2
subset NotoSansCJK-Bold.ttc 0 ja jp-bold.woff2
subset NotoSansCJK-Regular.ttc 2 zh sc-regular.woff2
subset NotoSansCJK-Bold.ttc 2 zh sc-bold.woff2

# Each file the page loads named by its content, the service worker's list, the compressed copies.
"$py" "$src/tools/web/finish_web.py" "$out" >/dev/null
# The faces' licence goes wherever they do.
cp "$src/LICENSES/OFL-1.1.txt" "$out/fonts/OFL.txt"

# HM_WEB_FRAMES=0 leaves the desktop's frames out (the game's own test needs none).
if [ "${HM_WEB_FRAMES:-1}" = 0 ]; then
  echo "build_web: $(du -sh "$out" | cut -f1) in $out (no desktop frames)"
  exit 0
fi

# Frames of the main screen, in each language at two screens (a phone with a notch and a home bar, and
# the desktop window): a first start whose greeting is read, then three hours on, the summary of the
# absence and the page about grown seeds read, with the seeds waiting to be harvested.
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
printf '0.5 /UI/Panel 4\n' >"$saves/read-greeting"
sizes=("390x844 0,47,0,34" "540x960 0,0,0,0")
index=""
for lang in ja zh en; do
  for entry in "${sizes[@]}"; do
    read -r size safe <<<"$entry"
    rm -rf "$saves/d"
    "$bin" --headless --frames 60 --now 2026-01-01T00:00:00Z --save-dir "$saves/d" --lang "$lang" --size "$size" \
      --safe-area "$safe" --tap-script "$saves/read-greeting" >/dev/null 2>"$saves/log" || { cat "$saves/log" >&2; exit 1; }
    "$bin" --headless --frames 30 --now 2026-01-01T03:00:00Z --save-dir "$saves/d" --lang "$lang" --size "$size" \
      --safe-area "$safe" --tap /UI/Panel --tap /UI/Panel --draw-list "$out/frames/main-$lang-$size.json" \
      ${reference:+--screenshot "$reference/main-$lang-$size.png"} >/dev/null 2>"$saves/log" ||
      { cat "$saves/log" >&2; exit 1; }
    w=${size%x*} h=${size#*x}
    index="$index${index:+,}{\"name\":\"main-$lang-$size\",\"lang\":\"$lang\",\"width\":$w,\"height\":$h,\"safe\":[$safe]}"
  done
done
echo "[$index]" >"$out/frames/index.json"
echo "build_web: $(du -sh "$out" | cut -f1) in $out"
