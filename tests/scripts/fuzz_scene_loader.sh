#!/usr/bin/env bash
# The scene loader's fuzz target (fuzz/scene_loader_fuzz.cpp), built by the "fuzz" preset: the game
# built with clang, libFuzzer's coverage and ASan/UBSan, in build-fuzz. Replays the shipped scenes and
# tests/fuzz/corpus/scene_loader (small scenes and every input that once broke the loader), then makes a
# fixed number of runs from a fixed seed. The build is brought up to date first (make test builds it ahead; a first run here builds it
# whole, which takes minutes). Skipped (77) without clang-19 or libFuzzer.
set -uo pipefail
. "$2/tests/scripts/fuzz.bash"
fuzz_test "$2"
printf 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }\n' >"$work/probe.cpp"
"$cxx" -fsanitize=fuzzer "$work/probe.cpp" -o "$work/probe" 2>/dev/null ||
  { echo "SKIP: $cxx has no libFuzzer (tools/setup.sh installs libclang-rt-19-dev)"; exit 77; }
cd "$src" || exit 1
if [ ! -f build-fuzz/build.ninja ]; then
  cmake --preset fuzz >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: the fuzz preset does not configure"; exit 1; }
fi
cmake --build --preset fuzz >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; echo "FAIL: the fuzz target does not build"; exit 1; }
# The target reads its input as the scene "fuzz", so the shipped scenes are seeds under that name.
mkdir -p "$work/shipped"
for f in content/scenes/*.yaml; do sed 's/^scene: .*/scene: fuzz/' "$f" >"$work/shipped/$(basename "$f")"; done
fuzz_options=(-dict="$src/tests/fuzz/scene_loader.dict")
run_fuzz scene_loader build-fuzz/scene_loader_fuzz "${SCENE_LOADER_RUNS:-2000}" "$src/tests/fuzz/corpus/scene_loader" "$work/shipped"
[ "$fuzz_failed" = 0 ] || { echo "FAIL: the scene loader's fuzz target found a fault (keep its input in tests/fuzz/corpus/scene_loader)"; exit 1; }
echo ok
