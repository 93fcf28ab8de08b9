#!/usr/bin/env bash
# A machine without one of the window's libraries (SDL2, SDL_image, SDL_ttf): the window says which one is
# missing and which package brings it, exits 1 and leaves the save as it was, and a headless run, which
# needs none of them, plays on. Without SDL_mixer the window plays silent. Each library is hidden in turn
# by an empty file mounted over it, in a mount namespace of our own; skipped (77) where the machine does
# not allow one.
set -uo pipefail
bin=$1
unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace here"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/log" ] && cat "$work/log" >&2; exit 1; }
"$bin" --headless --frames 30 --frame-seconds 1 --now 2026-03-04T05:06:07Z --save-dir "$work/save" >/dev/null 2>&1 ||
  fail "no first save"
cp "$work/save/save.db" "$work/good.db"
: >"$work/empty"
# The file the loader would open for a library name.
installed() { ldconfig -p | awk -v n="$1" '$1 == n {print $NF; exit}'; }
# without LIBRARY COMMAND...: the command's exit status, with LIBRARY hidden; its errors in $work/log.
without() {
  local lib
  lib=$(installed "$1")
  [ -n "$lib" ] || fail "$1 is not installed here"
  shift
  unshare -m bash -c 'mount --bind "$0" "$(readlink -f "$1")" || exit 77; shift; "$@"' \
    "$work/empty" "$lib" "$@" >/dev/null 2>"$work/log"
}
for case in "libSDL2-2.0.so.0 libsdl2-2.0-0" "libSDL2_image-2.0.so.0 libsdl2-image-2.0-0" \
            "libSDL2_ttf-2.0.so.0 libsdl2-ttf-2.0-0"; do
  set -- $case
  without "$1" "$bin" --frames 5 --save-dir "$work/save"
  rc=$?
  [ "$rc" = 77 ] && { echo "SKIP: no bind mount here"; exit 77; }
  [ "$rc" = 1 ] || fail "without $1 the window ended with $rc, not 1"
  grep -c "^hollowmere: cannot load .*$1.*: the window needs it (Debian package $2)" "$work/log" >/dev/null ||
    fail "without $1 the window did not name it and its package"
  cmp -s "$work/good.db" "$work/save/save.db" || fail "without $1 the save changed"
  without "$1" "$bin" --headless --frames 5 --save-dir "$work/save" || fail "without $1 the headless run failed"
  "$bin" save verify --save-dir "$work/save" >/dev/null || fail "without $1 the headless run left a bad save"
  cp "$work/save/save.db" "$work/good.db"
done
# The offscreen video driver stands in for a display: the window runs, silent, and saves. Under the
# sanitizers, the system libraries SDL video starts leak at exit, as in the other window tests (see
# window_env in xvfb.bash); our own code's leaks are checked by the headless runs above.
without libSDL2_mixer-2.0.so.0 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$bin" --frames 5 --save-dir "$work/save" ||
  fail "without SDL_mixer the window did not play"
grep -c "^sound: SDL_mixer does not load .*; the game plays silent" "$work/log" >/dev/null ||
  fail "without SDL_mixer the window did not say it plays silent"
echo "each missing window library named with its package, the save kept; silent without SDL_mixer"
