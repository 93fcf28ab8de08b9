#!/usr/bin/env bash
# The fuzz targets under fuzz/ (the table reader, the save reader, the tap-script and --now parsers),
# built with clang and libFuzzer under ASan and UBSan and each run for a few seconds from its seed corpus
# in tests/fuzz/corpus, which also holds every input that once broke the game. A crash, a hang or a leak
# fails the test and leaves its input named on the last lines. Skipped (77) without clang-19.
set -uo pipefail
. "$2/tests/scripts/fuzz.bash"
fuzz_test "$2" '/dev/shm/hollowmere-fuzz-*'
flags=(-std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined -I"$src/src")
declare -A sources=(
  [csv_reader]="src/data/CsvReader.cpp"
  [now]="src/platform/Time.cpp"
  [tap_script]="src/app/ScriptedTapsReading.cpp"
  [save_decoder]="src/platform/SaveStore.cpp src/platform/SaveStoreEntries.cpp src/platform/SaveRecordJson.cpp src/platform/Time.cpp src/platform/Log.cpp src/state/SaveLayout.cpp"
)
pids=()
for t in "${!sources[@]}"; do
  files=("$src/fuzz/${t}_fuzz.cpp")
  for f in ${sources[$t]}; do files+=("$src/$f"); done
  "$cxx" "${flags[@]}" "${files[@]}" -lsqlite3 -lfmt -o "$work/$t" >"$work/$t.build" 2>&1 &
  pids+=($!)
done
for p in "${pids[@]}"; do wait "$p" || { cat "$work"/*.build; echo "FAIL: a fuzz target does not build"; exit 1; }; done
for t in csv_reader now tap_script save_decoder; do run_fuzz "$t" "$work/$t" "$src/tests/fuzz/corpus/$t"; done
[ "$fuzz_failed" = 0 ] || { echo "FAIL: a fuzz target found a fault (keep its input in tests/fuzz/corpus)"; exit 1; }
echo ok
