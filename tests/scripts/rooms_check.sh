#!/usr/bin/env bash
# The room check that runs before every build (cmake/CheckRooms.cmake): the source tree as it stands
# passes, and each way of breaking the rooms, made on a copy of src/, stops it with the file and line.
# Usage: bash rooms_check.sh <hollowmere-binary> <source-dir>
set -euo pipefail
src="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

check() {  # folder -> output, exit status in $rc
  rc=0
  out=$(cmake -DSRC="$1" -P "$src/cmake/CheckRooms.cmake" 2>&1) || rc=$?
}

check "$src/src"
if [ "$rc" -ne 0 ]; then
  printf '%s\n' "$out" >&2
  echo "rooms_check: the source tree breaks its own rooms" >&2
  exit 1
fi

fail=0
# name | file to change (below src/) | line to add | what the check must say
while IFS='|' read -r name file line expected; do
  rm -rf "$work/src"
  cp -r "$src/src" "$work/src"
  if [ -n "$line" ]; then
    printf '%s\n' "$line" >>"$work/src/$file"
  else
    : >"$work/src/$file"
  fi
  check "$work/src"
  if [ "$rc" -eq 0 ] || ! grep -F -- "$expected" <<<"$out" >/dev/null; then
    echo "rooms_check: $name: wanted a refusal saying: $expected" >&2
    printf '%s\n' "$out" >&2
    fail=1
  fi
done <<'CASES'
an object including the scene loader|platform/core/GameObject.h|#include "platform/load/SceneLoader.h"|src/platform/core/GameObject.h:
the clock including the engine|platform/time/Clock.cpp|#include "platform/core/Engine.h"|includes platform/core/Engine.h of core, which room time may not use (it may use: basics)
a parameter container including a graph|platform/params/ParameterContainer.cpp|#include "platform/graphs/fsm/StateMachine.h"|includes platform/graphs/fsm/StateMachine.h of graphs, which room params may not use
the platform including the game|platform/draw/DrawList.cpp|#include "state/UserData.h"|includes state/UserData.h of state, which room draw may not use
the game including the front end|tree/WoodSystem.cpp|#include "app/GameSession.h"|includes app/GameSession.h of the front end (src/app), which room tree may not use
the data tables including the tree|data/MasterDataImporter.h|#include "tree/shokuManager.h"|includes tree/shokuManager.h of tree, which room data may not use
the records including the tree|state/UserData.cpp|#include "tree/shokuManager.h"|includes tree/shokuManager.h of tree, which room state may not use
the records including the glue|state/SaveNotice.cpp|#include "glue/TextSetFromDataBase.h"|includes glue/TextSetFromDataBase.h of glue, which room state may not use
a platform file in no room|platform/Unplaced.h||src/platform/Unplaced.h: in no room
CASES

# The line number points at the include.
rm -rf "$work/src"
cp -r "$src/src" "$work/src"
lines=$(wc -l <"$work/src/platform/time/Clock.cpp")
printf '#include "platform/core/Engine.h"\n' >>"$work/src/platform/time/Clock.cpp"
check "$work/src"
if ! grep -F "src/platform/time/Clock.cpp:$((lines + 1)): includes platform/core/Engine.h" <<<"$out" >/dev/null; then
  echo "rooms_check: the refusal does not name line $((lines + 1)) of src/platform/time/Clock.cpp" >&2
  printf '%s\n' "$out" >&2
  fail=1
fi
exit "$fail"
