#!/usr/bin/env bash
# Remakes the AppStream screenshots (docs/screenshots, published beside the metainfo's URLs) with the game's
# own headless screenshots: a new game five hours on, on the main screen and in the encyclopedia.
# Usage: bash tools/install/screenshots.sh [build/hollowmere]
set -euo pipefail
bin="${1:-build/hollowmere}"
out="$(dirname "$0")/../../docs/screenshots"
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT
run() { "$bin" --headless --save-dir "$saves" --lang en "$@" >/dev/null; }
run --frames 60 --now 2026-01-01T00:00:00Z
run --frames 30 --now 2026-01-01T03:00:00Z --tap tag:shoku
run --frames 30 --now 2026-01-01T05:00:00Z --tap back
run --frames 300 --now 2026-01-01T05:00:10Z --screenshot "$out/main.png"
run --frames 30 --now 2026-01-01T05:00:30Z --scene zukan --screenshot "$out/encyclopedia.png"
