#!/usr/bin/env bash
# The fuzz targets under fuzz/ (the table reader, the save reader, the tap-script and --now parsers),
# built with clang and libFuzzer under ASan and UBSan and each run for a few seconds from its seed corpus
# in tests/fuzz/corpus, which also holds every input that once broke the game. A crash, a hang or a leak
# fails the test and leaves its input named on the last lines. Skipped (77) without clang-19.
set -uo pipefail
src=$2
seconds=${FUZZ_SECONDS:-3}
cxx=clang++-19
command -v "$cxx" >/dev/null || { echo "SKIP: no $cxx (tools/setup.sh installs it)"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work" /dev/shm/hollowmere-fuzz-* 2>/dev/null' EXIT
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src/src")
declare -A sources=(
  [csv_reader]="src/data/CsvReader.cpp"
  [now]="src/platform/Time.cpp"
  [tap_script]="src/app/ScriptedTapsReading.cpp"
  [save_decoder]="src/platform/SaveStore.cpp src/platform/Time.cpp src/platform/Log.cpp src/state/SaveLayout.cpp"
)
pids=()
for t in "${!sources[@]}"; do
  files=("$src/fuzz/${t}_fuzz.cpp")
  for f in ${sources[$t]}; do files+=("$src/$f"); done
  "$cxx" "${flags[@]}" "${files[@]}" -lsqlite3 -lfmt -o "$work/$t" >"$work/$t.build" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || { cat "$work"/*.build; echo "FAIL: a fuzz target does not build"; exit 1; }; done
failed=0
for t in csv_reader now tap_script save_decoder; do
  mkdir -p "$work/corpus-$t"
  ASAN_OPTIONS=detect_leaks=1 "$work/$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$work/$t-" "$work/corpus-$t" "$src/tests/fuzz/corpus/$t" >"$work/$t.log" 2>&1
  rc=$?
  runs=$(grep -o 'Done [0-9]* runs' "$work/$t.log" | grep -o '[0-9]*' | tail -1)
  seeds=$(ls "$src/tests/fuzz/corpus/$t" | wc -l)
  found=$(ls "$work/corpus-$t" | wc -l)
  echo "fuzz $t: ${runs:-0} runs in ${seconds} s, $seeds seed inputs, $found new ones, exit $rc"
  if [ "$rc" != 0 ] || grep -q "ERROR: \|SUMMARY: " "$work/$t.log"; then
    grep -A30 "ERROR: \|SUMMARY: " "$work/$t.log" | head -40
    for a in "$work/$t"-*; do [ -e "$a" ] && { echo "input: $a"; head -c 300 "$a" | od -c | head -5; }; done
    failed=1
  fi
done
[ "$failed" = 0 ] || { echo "FAIL: a fuzz target found a fault (keep its input in tests/fuzz/corpus)"; exit 1; }
echo ok
