#!/usr/bin/env bash
# The real window on a save folder it cannot write to: a read-only one and a full disk, each under a good
# save. The window tells the player (the save notice is drawn over the main screen and takes the tap that
# closes it), and the last good save stays byte for byte as it was. On a tmpfs of 256 KiB in a mount
# namespace of our own; skipped (77) where the machine does not allow one.
set -uo pipefail
. "$2/tests/scripts/xvfb.bash"
unshare -m true 2>/dev/null || { echo "SKIP: no mount namespace here"; exit 77; }
window_test "$1" "$2"
export bin work preload
unshare -m bash -c '
  set -uo pipefail
  '"$(declare -f fail)"'
  m="$work/m"; mkdir -p "$m"
  mount -t tmpfs -o size=256k tmpfs "$m" 2>/dev/null || { echo "SKIP: no tmpfs here"; exit 77; }
  # good FOLDER: a first start that saves, its file kept aside to compare.
  good() {
    "$bin" --verbose --headless --frames 30 --frame-seconds 1 --now 2026-03-04T05:06:07Z --save-dir "$1" >/dev/null 2>"$work/log" ||
      fail "no good save in $1"
    cp "$1/save.db" "$work/good.db"
  }
  # told FOLDER CASE: a window run on the folder; the notice is drawn on top and closes at a tap.
  told() {
    env LD_PRELOAD="$preload" "$bin" --verbose --frames 60 --tap savenotice:/UI/Panel --save-dir "$1" >/dev/null 2>"$work/log"
    local rc=$?
    [ "$rc" = 0 ] || [ "$rc" = 3 ] || fail "$2: the window run ended with $rc"
    grep -c "scripted tap on savenotice:/UI/Panel at ([0-9]*, [0-9]*) lands on /UI/Panel" "$work/log" >/dev/null ||
      fail "$2: the save notice was not drawn where a tap reaches it"
    grep -c "^clicked /UI/Panel" "$work/log" >/dev/null || fail "$2: the tap never reached the notice"
    grep -c "セーブしました" "$work/log" >/dev/null && fail "$2: the window claims a save"
    return 0
  }
  same() { cmp -s "$work/good.db" "$1/save.db" || fail "$2: the save changed"; }

  good "$m/ro"
  mount -o remount,ro "$m" || { echo "SKIP: no read-only remount here"; exit 77; }
  told "$m/ro" "read-only folder"
  mount -o remount,rw "$m"
  same "$m/ro" "read-only folder"

  good "$m/full"
  dd if=/dev/zero of="$m/filler" bs=4k count=1000 2>/dev/null
  told "$m/full" "full disk"
  rm -f "$m/filler"
  same "$m/full" "full disk"
  umount "$m"
'
rc=$?
[ "$rc" = 0 ] || exit "$rc"
echo "window: a read-only save folder and a full disk each told over the main screen, the last good save kept"
