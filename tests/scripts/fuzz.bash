# Sourced by the fuzz tests.
# fuzz_test SRC [SCRATCH]: the opening of each: sets $src, $cxx and a scratch $work removed at exit with
# SCRATCH (a glob of the targets' own files); skips (77) without clang-19.
#
# In make test a fuzz test is a fixed, repeatable check, never a race against the clock: every kept input is
# replayed (each must pass), then the target makes a fixed number of runs from a fixed seed. Its per-input
# timeout is generous so that a loaded two-core machine cannot fail it by slowness alone. FUZZ_SECONDS
# (set by `make fuzz`) turns the second step into an open-ended exploring run of that many seconds.
fuzz_test() {
  src=$1
  fuzz_seconds=${FUZZ_SECONDS:-}
  fuzz_seed=${FUZZ_SEED:-1}
  fuzz_timeout=${FUZZ_TIMEOUT:-120}
  fuzz_options=()
  # Addresses laid out the same in every run, so that a fixed seed explores the same inputs.
  norandom=""
  setarch "$(uname -m)" -R true 2>/dev/null && norandom="setarch $(uname -m) -R"
  cxx=clang++-19
  command -v "$cxx" >/dev/null || { echo "SKIP: no $cxx (tools/setup.sh installs it)"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work" '"${2:-}"' 2>/dev/null' EXIT
}

# fuzz_report NAME LOG: prints the fault of a failed libFuzzer run, the input it was running and that
# input's first bytes, and sets fuzz_failed=1.
fuzz_failed=0
fuzz_report() {
  local t=$1 log=$2
  grep -A30 "ERROR: \|SUMMARY: \|ALARM: " "$log" | head -40
  local running
  running=$(grep -o 'Running: .*' "$log" | tail -1 | cut -d' ' -f2-)
  [ -n "$running" ] && { echo "input: $running"; head -c 300 "$running" | od -c | head -5; }
  for a in "$work/$t"-*; do [ -e "$a" ] && { echo "input: $a"; head -c 300 "$a" | od -c | head -5; }; done
  fuzz_failed=1
}

# run_fuzz NAME BINARY RUNS SEED_DIR...: replays every input of the seed folders, then runs the target for
# RUNS runs from $fuzz_seed (or $fuzz_seconds when set), new inputs going to a scratch folder of $work, and
# prints its figures. A crash, a hang, a leak or an input that fails on replay prints the fault and the input
# and sets fuzz_failed=1.
run_fuzz() {
  local t=$1 bin=$2 runs=$3
  shift 3
  local common=(-timeout="$fuzz_timeout" -rss_limit_mb=2048 -artifact_prefix="$work/$t-" "${fuzz_options[@]}")
  local inputs=()
  mapfile -t inputs < <(find "$@" -maxdepth 1 -type f | sort)
  ASAN_OPTIONS=detect_leaks=1 "$bin" "${common[@]}" "${inputs[@]}" >"$work/$t.replay.log" 2>&1
  local rc=$?
  echo "fuzz $t: replayed ${#inputs[@]} kept inputs, exit $rc"
  if [ "$rc" != 0 ]; then
    echo "FAIL: a kept input of $t fails on replay"
    fuzz_report "$t" "$work/$t.replay.log"
    return
  fi
  mkdir -p "$work/corpus-$t"
  local budget=(-seed="$fuzz_seed" -runs="$runs" -reload=0)
  [ -n "$fuzz_seconds" ] && budget=(-max_total_time="$fuzz_seconds")
  ASAN_OPTIONS=detect_leaks=1 $norandom "$bin" "${budget[@]}" "${common[@]}" "$work/corpus-$t" "$@" >"$work/$t.log" 2>&1
  rc=$?
  local done_runs found
  done_runs=$(grep -o 'Done [0-9]* runs' "$work/$t.log" | grep -o '[0-9]*' | tail -1)
  found=$(ls "$work/corpus-$t" | wc -l)
  echo "fuzz $t: ${done_runs:-0} runs (${budget[*]}), $found new inputs, exit $rc"
  if [ "$rc" != 0 ] || grep -q "ERROR: \|SUMMARY: " "$work/$t.log"; then
    fuzz_report "$t" "$work/$t.log"
  fi
}
