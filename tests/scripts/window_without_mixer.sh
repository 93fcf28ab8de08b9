#!/usr/bin/env bash
# A machine without SDL_mixer (only recommended by the package): the window plays silent, says so, and
# saves. The library is hidden by an empty file mounted over it, in a mount namespace of our own; skipped
# (77) where the machine does not allow one.
set -uo pipefail
bin=$1
unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace here"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; [ -f "$work/log" ] && cat "$work/log" >&2; exit 1; }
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
# The offscreen video driver, asked for by name, stands in for a display: the window runs, silent, and
# saves. Under the sanitizers, the system libraries SDL video starts leak at exit, as in the other window
# tests (see window_env in xvfb.bash).
without libSDL2_mixer-2.0.so.0 env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$bin" --verbose --frames 5 --save-dir "$work/save"
rc=$?
[ "$rc" = 77 ] && { echo "SKIP: no bind mount here"; exit 77; }
[ "$rc" = 0 ] || fail "without SDL_mixer the window did not play (exit $rc)"
grep -c "sound: SDL_mixer does not load .*; the game plays silent" "$work/log" >/dev/null ||
  fail "without SDL_mixer the window did not say it plays silent"
"$bin" save verify --save-dir "$work/save" >/dev/null || fail "without SDL_mixer the window left a bad save"
echo "silent without SDL_mixer, and saved"
