# Sourced by the fuzz tests.
# fuzz_test SRC [SCRATCH]: the opening of each: sets $src, $fuzz_seconds (FUZZ_SECONDS, default 3), $cxx
# and a scratch $work removed at exit with SCRATCH (a glob of the targets' own files); skips (77) without
# clang-19.
fuzz_test() {
  src=$1
  fuzz_seconds=${FUZZ_SECONDS:-3}
  fuzz_options=()
  cxx=clang++-19
  command -v "$cxx" >/dev/null || { echo "SKIP: no $cxx (tools/setup.sh installs it)"; exit 77; }
  work=$(mktemp -d)
  trap 'rm -rf "$work" '"${2:-}"' 2>/dev/null' EXIT
}

# run_fuzz NAME BINARY SEED_DIR...: runs one libFuzzer target for
# $fuzz_seconds from its seed folders, new inputs going to a scratch folder of $work, and prints its
# figures (runs, seed inputs, new ones). A crash, a hang or a leak prints the fault and the input
# and sets fuzz_failed=1.
fuzz_failed=0
run_fuzz() {
  local t=$1 bin=$2
  shift 2
  mkdir -p "$work/corpus-$t"
  ASAN_OPTIONS=detect_leaks=1 "$bin" -max_total_time="$fuzz_seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$t-" "${fuzz_options[@]}" "$work/corpus-$t" "$@" >"$work/$t.log" 2>&1
  local rc=$?
  local runs seeds found
  runs=$(grep -o 'Done [0-9]* runs' "$work/$t.log" | grep -o '[0-9]*' | tail -1)
  seeds=$(find "$@" -maxdepth 1 -type f | wc -l)
  found=$(ls "$work/corpus-$t" | wc -l)
  echo "fuzz $t: ${runs:-0} runs in ${fuzz_seconds} s, $seeds seed inputs, $found new ones, exit $rc"
  if [ "$rc" != 0 ] || grep -c "ERROR: \|SUMMARY: " "$work/$t.log" >/dev/null; then
    grep -A30 "ERROR: \|SUMMARY: " "$work/$t.log" | head -40
    for a in "$work/$t"-*; do [ -e "$a" ] && { echo "input: $a"; head -c 300 "$a" | od -c | head -5; }; done
    fuzz_failed=1
  fi
}
