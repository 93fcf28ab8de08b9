#!/usr/bin/env bash
# What the window loads on its way to the first frame: drawing in software, no OpenGL; SDL_mixer only
# once the first frame is up, cairo never; and --trace-start names the phases up to the sound opening.
# A headless run plays no sound and draws no plot: it loads neither SDL_mixer nor cairo.
set -euo pipefail
. "$2/tests/scripts/xvfb.bash"
window_test "$1" "$2"
# The dynamic loader names each library it opens on the error stream, in turn with the game's own lines.
env LD_PRELOAD="$preload" LD_DEBUG=files "$bin" --frames 2 --trace-start --save-dir "$work/save" 2>"$work/log" >/dev/null ||
  fail "the window did not run"
opened() { grep -E "^ *[0-9]+:[[:space:]]+file=[^ ]*$1" "${2:-$work/log}" | grep -c "generating link map" || true; }
line_of() { { grep -nE "$1" "$work/log" || true; } | head -n1 | cut -d: -f1; }
presented=$(line_of "^start: .* first frame presented$")
sound=$(line_of "^start: .* sound open")
[ -n "$presented" ] && [ -n "$sound" ] || fail "--trace-start did not name the first frame and the sound opening"
mixer=$(line_of "file=libSDL2_mixer-2.0.so.0 .*generating link map")
[ -n "$mixer" ] || fail "SDL_mixer was never loaded"
[ "$mixer" -gt "$presented" ] && [ "$mixer" -lt "$sound" ] ||
  fail "SDL_mixer was loaded at line $mixer of the log, not between the first frame ($presented) and the sound ($sound)"
[ "$(opened libcairo)" = 0 ] || fail "the window loaded cairo"
# The sanitizer build preloads OpenGL itself (see window_env); any other run must not load it.
if [ -z "$preload" ]; then
  [ "$(opened 'libGLX|swrast_dri|libLLVM')" = 0 ] || fail "drawing in software, the window loaded OpenGL"
fi
[ "$(opened 'libSDL2-2')" = 1 ] && [ "$(opened 'libSDL2_ttf')" = 1 ] && [ "$(opened 'libSDL2_image')" = 1 ] ||
  fail "the window did not load SDL, SDL_ttf and SDL_image once each"
env LD_DEBUG=files "$bin" --headless --frames 2 --save-dir "$work/headless" 2>"$work/headless.log" >/dev/null ||
  fail "the headless run did not run"
[ "$(opened 'lib(SDL2_mixer|cairo)' "$work/headless.log")" = 0 ] ||
  fail "the headless run loaded SDL_mixer or cairo: $(grep -oE 'file=[^ ]*(SDL2_mixer|cairo)[^ ]*' "$work/headless.log" | sort -u | tr '\n' ' ')"
echo "first frame without OpenGL, SDL_mixer after it, no cairo; headless without SDL_mixer or cairo"
