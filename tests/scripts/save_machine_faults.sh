#!/usr/bin/env bash
# Faults of the machine under a good save: a read-only save folder, a full disk (and an import onto one),
# a save folder that is a file, and two copies of the game on one folder. Each run tells the player it did
# not save (exit 3 and the reason) and the last good save stays byte for byte as it was. The disk cases
# need a small tmpfs in a mount namespace of our own; where the machine does not allow one they are
# skipped (exit 77).
set -uo pipefail
bin=$1
dir=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; wait "$p" 2>/dev/null; done
  rm -rf "$dir"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }
start=2026-03-04T05:06:07Z

# A good save to stand on.
good() {
  "$bin" --headless --frames 30 --frame-seconds 1 --now "$start" --save-dir "$1" >/dev/null 2>&1 || fail "no good save in $1"
  cp "$1/save.db" "$dir/good.db"
}
# Runs a later game on folder $1; expects exit 3 with the reason $2 named on the last line.
refused() {
  local out rc
  out=$("$bin" --headless --frames 5 --frame-seconds 1 --now 2026-03-04T06:00:00Z --save-dir "$1" 2>&1)
  rc=$?
  [ "$rc" = 3 ] || fail "$3: exit $rc, wanted 3: $out"
  printf '%s\n' "$out" | tail -1 | grep -c "^hollowmere: the game was not saved: .*$2" >/dev/null || fail "$3: last line: $(printf '%s\n' "$out" | tail -1)"
  printf '%s\n' "$out" | grep -c "セーブしました" >/dev/null && fail "$3: claims a save: $out"
  return 0
}
same() { cmp -s "$dir/good.db" "$1/save.db" || fail "$2: the save changed"; }

# The save folder is a file: nothing to read, nothing written, the file untouched.
printf 'my notes\n' >"$dir/notes"
refused "$dir/notes" "cannot be made" "folder is a file"
[ "$(cat "$dir/notes")" = "my notes" ] || fail "the file in the way changed"

# Two copies: the second reads the save, says another copy is playing, and writes nothing.
good "$dir/two"
"$bin" --headless --frames 50000000 --now 2026-03-04T06:00:00Z --save-dir "$dir/two" >/dev/null 2>&1 &
pids+=($!)
# Wait for it to hold the folder, looking at the kernel's table of locks (taking the lock to test it
# would itself be a second copy).
inode=$(stat -c %i "$dir/two")
held() { grep -q "FLOCK .* [0-9a-f]*:[0-9a-f]*:$inode " /proc/locks; }
for _ in $(seq 1 600); do
  held && break
  kill -0 "${pids[0]}" 2>/dev/null || fail "the first copy ended early"
  sleep 0.05
done
held || fail "the first copy never held the folder"
refused "$dir/two" "another copy of the game is playing on this save folder" "second copy"
same "$dir/two" "second copy"
kill -9 "${pids[0]}"; wait "${pids[0]}" 2>/dev/null
"$bin" save verify --save-dir "$dir/two" >/dev/null || fail "second copy: save does not verify"

# Three first starts at once: one saves a new game, the others say why they did not; never a broken file.
for round in 1 2 3 4 5; do
  f="$dir/three$round"
  for i in 1 2 3; do
    "$bin" --headless --frames 200 --now "$start" --save-dir "$f" >"$f.$i.out" 2>&1 &
    pids+=($!)
  done
  saved=0
  for i in 1 2 3; do
    wait "${pids[-1]}"; rc=$?; unset 'pids[-1]'
    case $rc in 0) saved=$((saved + 1)) ;; 3) ;; *) fail "first starts: exit $rc" ;; esac
  done
  [ "$saved" -ge 1 ] || fail "first starts: none saved"
  "$bin" save verify --save-dir "$f" >/dev/null || fail "first starts round $round: $("$bin" save verify --save-dir "$f" 2>&1)"
  ls "$f" | grep -c '\.new' >/dev/null && fail "first starts left a scratch file"
done

# The disk cases, on a tmpfs of 256 KiB in a mount namespace of our own.
if ! unshare -m true 2>/dev/null; then echo "SKIP: no mount namespace here"; exit 77; fi
export bin dir start
unshare -m bash -c '
  set -uo pipefail
  '"$(declare -f fail good refused same)"'
  m="$dir/m"; mkdir -p "$m"
  mount -t tmpfs -o size=256k tmpfs "$m" 2>/dev/null || { echo "SKIP: no tmpfs here"; exit 77; }
  # Read-only: the game shows the save and does not write.
  good "$m/ro"
  mount -o remount,ro "$m" || exit 77
  refused "$m/ro" "cannot be written to" "read-only folder"
  shown=$("$bin" save show --save-dir "$m/ro") || fail "read-only folder: save show failed"
  printf "%s\n" "$shown" | grep -c "\"TentaclesList\"" >/dev/null || fail "read-only folder: save show lacks the lists"
  mount -o remount,rw "$m"
  same "$m/ro" "read-only folder"
  # Full: the disk filled up after the last save.
  good "$m/full"
  dd if=/dev/zero of="$m/filler" bs=4k count=1000 2>/dev/null
  refused "$m/full" "cannot be written" "full disk"
  same "$m/full" "full disk"
  rm -f "$m/filler"
  "$bin" save verify --save-dir "$m/full" >/dev/null || fail "full disk: save does not verify"
  # An import on a full disk says the disk is full, not that the file is no export.
  rm -rf "$m/full"
  good "$m/import"
  "$bin" save export "$dir/import.txt" --save-dir "$m/import" >/dev/null || fail "full disk: no export to import"
  dd if=/dev/zero of="$m/filler" bs=4k count=1000 2>/dev/null
  out=$("$bin" save import "$dir/import.txt" --save-dir "$m/import" 2>&1) && fail "full disk: an import succeeded: $out"
  printf "%s\n" "$out" | grep -q "disk is full" || fail "full disk: the import said: $out"
  printf "%s\n" "$out" | grep -q "not a save export" && fail "full disk: the import blamed the file: $out"
  same "$m/import" "import on a full disk"
  rm -f "$m/filler"
  umount "$m"
'
rc=$?
[ "$rc" = 0 ] || exit "$rc"
echo "ok"
