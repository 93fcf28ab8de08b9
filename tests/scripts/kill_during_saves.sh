#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while it saves in a loop, many times over, and checks
# each time that the save still reads back whole and that the next start never had to put it aside.
set -euo pipefail
bin=$1
dir=$(mktemp -d)
pid=
# A failing round leaves no game running behind it.
trap 'if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
RANDOM=20260101  # the same moments on every run
rounds=25
for round in $(seq 1 "$rounds"); do
  # A save every frame; the frames never run out before the kill.
  # The last round's log goes first, so the wait below cannot take its lines for this round's.
  rm -f "$dir/log"
  "$bin" --verbose --headless --frames 1000000000 --frame-seconds 1 --pause-every 1 --now "2026-01-01T00:00:00Z" \
    --save-dir "$dir" >/dev/null 2>"$dir/log" &
  pid=$!
  # Odd rounds kill at a moment counted from the start, so some kills land while the store is being
  # opened, checked or made (wherever they land on a slow machine, they prove the same). Even rounds kill
  # only once the loop of saves is under way: on a slow start (a loaded machine, a sanitizer build) the
  # kills would otherwise all come before the first save, and the rounds would show nothing.
  if [ $((round % 2)) -eq 0 ]; then
    for _ in $(seq 1 3000); do
      grep -q 'セーブしました' "$dir/log" 2>/dev/null && break
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.01
    done
    grep -q 'セーブしました' "$dir/log" || fail "round $round: no save began: $(cat "$dir/log")"
  fi
  sleep "0.$(printf '%03d' $((RANDOM % 200 + 5)))"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  pid=
  out=$("$bin" save verify --save-dir "$dir" 2>&1) || fail "round $round: $out"
  if grep -q '^error: ' "$dir/log"; then fail "round $round: $(grep '^error: ' "$dir/log")"; fi
  if ls "$dir" | grep -c unreadable >/dev/null; then fail "round $round: a save was put aside"; fi
done
"$bin" save show --save-dir "$dir" | grep -c '^  "MainTime": ' >/dev/null || fail "no save after $rounds rounds"
echo "kill during saves: $rounds rounds, the save read back whole every time"
