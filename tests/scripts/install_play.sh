#!/usr/bin/env bash
# The installed game: `cmake --install` into a temporary prefix lays out the program, its content, the
# desktop entry and the icon; the installed program knows nothing of the source tree it was built from,
# plays a scripted run (first start, three hours away, every seed harvested) on the installed copy alone,
# and refuses, naming the installed file, when that copy is broken. The .deb carries the same layout and
# depends on the runtime packages and the font.
# Usage: bash install_play.sh <hollowmere-binary> <source-dir>
set -euo pipefail
bin="$(realpath "$1")"
src="$2"
build="$(cd "$(dirname "$bin")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

prefix="$tmp/prefix"
cmake --install "$build" --prefix "$prefix" --strip >"$tmp/install.log" 2>&1 || fail "install: $(cat "$tmp/install.log")"
game="$prefix/games/hollowmere"
share="$prefix/share/games/hollowmere"
[ -x "$game" ] || fail "no program at $game"
for d in tables scenes art; do [ -d "$share/$d" ] || fail "no $d under $share"; done
[ -f "$share/tables/tentacles.csv" ] && [ -f "$share/scenes/main.yaml" ] && [ -f "$share/art/wood/wood1.png" ] ||
  fail "the installed content is incomplete"
desktop="$prefix/share/applications/hollowmere.desktop"
grep -qx 'Exec=hollowmere' "$desktop" && grep -qx 'Icon=hollowmere' "$desktop" && grep -qx 'Type=Application' "$desktop" ||
  fail "desktop entry: $(cat "$desktop")"
icon="$prefix/share/icons/hicolor/256x256/apps/hollowmere.png"
[ "$(head -c 24 "$icon" | tail -c 8 | od -An -tx1 | tr -d ' \n')" = "0000010000000100" ] || fail "the icon is not a 256x256 PNG"

version=$(sed -n 's/^project(hollowmere VERSION \([0-9.]*\).*/\1/p' "$src/CMakeLists.txt")
[ "$("$game" --version)" = "hollowmere $version" ] || fail "--version printed '$("$game" --version)', not 'hollowmere $version'"

# With no display the window refuses at once, saying what to do, and takes no save.
if env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$game" --frames 2 --save-dir "$tmp/nodisplay" >"$tmp/nodisplay.log" 2>&1; then
  fail "the window ran with no display"
fi
grep -q "^hollowmere: no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)" "$tmp/nodisplay.log" ||
  fail "with no display: $(cat "$tmp/nodisplay.log")"
[ ! -e "$tmp/nodisplay/save.db" ] || fail "with no display the window made a save"

# Without a face for Japanese text (fontconfig pointed at an empty folder), the window and a headless
# picture both refuse, naming the package to install, and leave no save behind.
mkdir -p "$tmp/nofonts/empty"
printf '<?xml version="1.0"?>\n<fontconfig><dir>%s</dir><cachedir>%s</cachedir></fontconfig>\n' \
  "$tmp/nofonts/empty" "$tmp/nofonts/cache" >"$tmp/nofonts/fonts.conf"
for mode in "--frames 2" "--headless --frames 2 --screenshot $tmp/nofonts/shot.png"; do
  if FONTCONFIG_FILE="$tmp/nofonts/fonts.conf" DISPLAY=:0 "$game" $mode --save-dir "$tmp/nofonts/save" >"$tmp/nofonts.log" 2>&1; then
    fail "'$mode' ran without a CJK face"
  fi
  grep -q "^hollowmere: .*install the Debian package fonts-noto-cjk" "$tmp/nofonts.log" || fail "'$mode' without fonts: $(cat "$tmp/nofonts.log")"
  grep -q "setup.sh" "$tmp/nofonts.log" && fail "'$mode' without fonts names a source-tree script: $(cat "$tmp/nofonts.log")"
  [ ! -e "$tmp/nofonts/shot.png" ] && [ ! -e "$tmp/nofonts/save/save.db" ] || fail "'$mode' without fonts left a picture or a save"
done

# The source tree is out of the installed program's reach: it has no way back to it (a copy of it with
# nothing beside it refuses to start, below), and it runs from a folder where no content lies.
mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"

saves="$tmp/saves"
number() { grep -A1 "\"Name\": \"$2\"" "$1" | grep -m1 '"Number"' | tr -dc '0-9-'; }
"$game" content check >"$tmp/check.log" 2>&1 || fail "content check of the installed copy: $(cat "$tmp/check.log")"
grep -qF "$share" "$tmp/check.log" || fail "content check did not look at $share: $(cat "$tmp/check.log")"
"$game" --headless --frames 60 --now 2026-01-01T00:00:00Z --save-dir "$saves" >/dev/null 2>"$tmp/1.log" ||
  fail "first run: $(cat "$tmp/1.log")"
"$game" --headless --frames 1 --now 2026-01-01T03:00:00Z --save-dir "$saves" --tap tag:shoku >/dev/null 2>"$tmp/2.log" ||
  fail "harvest run: $(cat "$tmp/2.log")"
grep -q '^error: ' "$tmp/1.log" "$tmp/2.log" && fail "errors: $(cat "$tmp/1.log" "$tmp/2.log")"
"$game" save show --save-dir "$saves" >"$tmp/show.json"
held=$(awk '/^  "TentaclesList"/ {on=1} /^  "StoriesList"/ {on=0} on && /"Number"/ {gsub(/[^0-9]/, "", $2); s += $2} END {print s+0}' "$tmp/show.json")
[ "$held" -gt 0 ] || fail "nothing harvested in the installed game"
[ "$(number "$tmp/show.json" current)" = 0 ] || fail "seeds left after the harvest"

# The program moved away from its content does not reach back into the source tree: it names where it
# looked, and --content-dir points it at a copy.
mkdir -p "$tmp/alone/games"
cp "$game" "$tmp/alone/games/"
if "$tmp/alone/games/hollowmere" --headless --frames 1 --save-dir "$tmp/saves2" >"$tmp/alone.log" 2>&1; then
  fail "a program with no content beside it started: $(cat "$tmp/alone.log")"
fi
grep -qF "$tmp/alone/share/games/hollowmere" "$tmp/alone.log" || fail "the refusal does not say where it looked: $(cat "$tmp/alone.log")"
"$tmp/alone/games/hollowmere" --headless --frames 1 --save-dir "$tmp/saves2" --content-dir "$share" >"$tmp/dir.log" 2>&1 ||
  fail "--content-dir does not point the lone program at the installed copy: $(cat "$tmp/dir.log")"

# A broken installed table stops the installed game, naming the installed file.
sed -i -E '13s/^12,white,kusa,[0-9]+,/12,white,kusa,9,/' "$share/tables/tentacles.csv"
if "$game" --headless --frames 1 --save-dir "$saves" >"$tmp/broken.log" 2>&1; then fail "started on a broken installed table"; fi
grep -qF "$share/tables/tentacles.csv:13:" "$tmp/broken.log" || fail "the refusal does not name the installed table: $(cat "$tmp/broken.log")"

# The package: the same files under /usr, and the runtime packages (and the font) as its dependencies.
if command -v dpkg-deb >/dev/null && command -v dpkg-shlibdeps >/dev/null; then
  cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 || fail "cpack: $(cat "$tmp/cpack.log")"
  deb=$(ls "$tmp"/pkg/hollowmere_*.deb)
  depends=$(dpkg-deb -f "$deb" Depends)
  # What the program links, with the versions dpkg-shlibdeps reads off it; the font by hand.
  for p in "libsdl2-2.0-0 (>=" "libsdl2-ttf-2.0-0 (>=" "libsdl2-image-2.0-0 (>=" "libfontconfig1 (>=" "libsqlite3-0 (>=" \
           libyaml-cpp libicu fonts-noto-cjk; do
    echo "$depends" | grep -cF "$p" >/dev/null || fail "the package does not depend on $p: $depends"
  done
  # Sound and the pacing plot only: the game runs without them.
  for p in libsdl2-mixer-2.0-0 libcairo2; do
    echo "$depends" | grep -cF "$p" >/dev/null && fail "the package depends on $p, which only one use needs: $depends"
    dpkg-deb -f "$deb" Recommends | grep -cF "$p" >/dev/null || fail "the package does not recommend $p"
  done
  dpkg-deb -c "$deb" >"$tmp/files"
  for f in ./usr/games/hollowmere ./usr/share/games/hollowmere/tables/tentacles.csv ./usr/share/applications/hollowmere.desktop \
           ./usr/share/icons/hicolor/256x256/apps/hollowmere.png ./usr/share/doc/hollowmere/copyright \
           ./usr/share/doc/hollowmere/changelog.gz; do
    grep -qF " $f" "$tmp/files" || fail "the package lacks $f"
  done
  dpkg-deb -x "$deb" "$tmp/root"
  head -1 "$tmp/root/usr/share/doc/hollowmere/copyright" | grep -q '^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the package's copyright is not machine-readable"
  zcat "$tmp/root/usr/share/doc/hollowmere/changelog.gz" | head -1 | grep -qF "hollowmere ($(dpkg-deb -f "$deb" Version))" ||
    fail "the changelog does not start at the package's version"
  "$tmp/root/usr/games/hollowmere" content check >/dev/null 2>&1 || fail "the packaged program does not find its content"
else
  fail "dpkg-deb or dpkg-shlibdeps missing (tools/setup.sh installs dpkg-dev)"
fi
