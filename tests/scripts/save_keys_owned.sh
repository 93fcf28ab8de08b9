#!/usr/bin/env bash
# The save's keys are named once, in the field list of the player's records (PlayerRecords::saved): no
# other code and no scene spells one out, so the keys cannot drift apart.
set -uo pipefail
src=$2
owner="$src/src/state/PlayerRecords.h"
keys=$(sed -n 's/^ *f("\([A-Za-z]*\)", .*SavedWith::.*/\1/p' "$owner")
[ "$(printf '%s\n' "$keys" | wc -l)" -ge 9 ] || { echo "FAIL: no keys found in $owner"; exit 1; }
pattern="\"($(printf '%s\n' "$keys" | paste -sd'|'))\""
found=$(grep -rnE "$pattern" "$src/src" "$src/content" | grep -v "^$owner:" | grep -vE '^[^:]*:[0-9]+: *//')
if [ -n "$found" ]; then
  echo "FAIL: save keys named outside $owner:"
  printf '%s\n' "$found"
  exit 1
fi
echo ok
