#!/usr/bin/env bash
# The fuzz targets under fuzz/ (the table reader, the save reader, the tap-script and --now parsers),
# built with clang and libFuzzer under ASan and UBSan: every input of its corpus in tests/fuzz/corpus (which
# also holds every input that once broke the game) is replayed, then the target makes a fixed number of runs
# from a fixed seed. A crash, a hang or a leak fails the test and names its input on the last lines.
# Skipped (77) without clang-19.
set -uo pipefail
. "$2/tests/scripts/fuzz.bash"
fuzz_test "$2" '/dev/shm/hollowmere-fuzz-*'
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src/src")
declare -A sources=(
  [csv_reader]="src/data/CsvReader.cpp"
  [now]="src/platform/time/Time.cpp"
  [tap_script]="src/app/ScriptedTapsReading.cpp"
  [save_decoder]="src/platform/save/SaveStore.cpp src/platform/save/SaveStoreEntries.cpp src/platform/save/SaveRecordJson.cpp src/platform/time/Time.cpp src/platform/basics/Log.cpp src/state/SaveLayout.cpp"
)
pids=()
for t in "${!sources[@]}"; do
  files=("$src/fuzz/${t}_fuzz.cpp")
  for f in ${sources[$t]}; do files+=("$src/$f"); done
  "$cxx" "${flags[@]}" "${files[@]}" -lsqlite3 -lfmt -o "$work/$t" >"$work/$t.build" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || { cat "$work"/*.build; echo "FAIL: a fuzz target does not build"; exit 1; }; done
# Runs per target: a few seconds each on a loaded two-core machine.
declare -A runs=([csv_reader]=100000 [now]=300000 [tap_script]=5000 [save_decoder]=1500)
for t in csv_reader now tap_script save_decoder; do run_fuzz "$t" "$work/$t" "${runs[$t]}" "$src/tests/fuzz/corpus/$t"; done
[ "$fuzz_failed" = 0 ] || { echo "FAIL: a fuzz target found a fault (keep its input in tests/fuzz/corpus)"; exit 1; }
echo ok
