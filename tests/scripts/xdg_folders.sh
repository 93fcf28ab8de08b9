#!/usr/bin/env bash
# The player's folders follow the XDG base directory rules: the save under $XDG_DATA_HOME (or
# ~/.local/share), the settings under $XDG_CONFIG_HOME (or ~/.config), where a settings file an earlier
# game kept beside the save moves once; a relative XDG value is ignored; with no HOME the game refuses
# rather than write under the current folder.
# Usage: bash xdg_folders.sh <hollowmere-binary> <source-dir>
set -euo pipefail
bin="$(realpath "$1")"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
mkdir -p "$tmp/cwd" "$tmp/home"
cd "$tmp/cwd"
run() { env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u XDG_STATE_HOME "$@" "$bin" --headless --frames 2 --now 2026-01-01T00:00:00Z; }

# A settings file beside an old save moves to the configuration folder, whole, once.
data="$tmp/home/.local/share/hollowmere"
mkdir -p "$data"
printf '{"language": "en", "musicVolume": 0.3}\n' >"$data/settings.json"
cp "$data/settings.json" "$tmp/settings.before"
run HOME="$tmp/home" >/dev/null 2>"$tmp/1.log" || fail "first run: $(cat "$tmp/1.log")"
[ -f "$data/save.db" ] || fail "no save under ~/.local/share/hollowmere"
config="$tmp/home/.config/hollowmere/settings.json"
cmp -s "$config" "$tmp/settings.before" || fail "the settings did not move to ~/.config/hollowmere whole"
[ ! -e "$data/settings.json" ] || fail "the old settings file was left beside the save"

# Relative values are ignored: nothing lands under the current folder.
run HOME="$tmp/home" XDG_DATA_HOME=rel-data XDG_CONFIG_HOME=rel-config >/dev/null 2>"$tmp/2.log" ||
  fail "run with relative XDG values: $(cat "$tmp/2.log")"
[ -z "$(ls -A "$tmp/cwd")" ] || fail "a relative XDG value was used: $(ls -A "$tmp/cwd")"
cmp -s "$config" "$tmp/settings.before" || fail "the moved settings changed"

# Absolute ones are taken.
run HOME="$tmp/home" XDG_DATA_HOME="$tmp/xdg-data" >/dev/null 2>"$tmp/3.log" || fail "run with XDG_DATA_HOME: $(cat "$tmp/3.log")"
[ -f "$tmp/xdg-data/hollowmere/save.db" ] || fail "XDG_DATA_HOME was not used"

# No HOME: refused, for playing and the save commands alike, and nothing written.
for cmd in "--headless --frames 2" "save show"; do
  if env -u HOME -u XDG_DATA_HOME -u XDG_CONFIG_HOME "$bin" $cmd >"$tmp/4.log" 2>&1; then fail "'$cmd' ran with no HOME"; fi
  grep -q "^hollowmere: no folder for the save: HOME is not set" "$tmp/4.log" || fail "'$cmd' with no HOME: $(cat "$tmp/4.log")"
done
[ -z "$(ls -A "$tmp/cwd")" ] || fail "with no HOME something was written under the current folder: $(ls -A "$tmp/cwd")"
echo "save and settings in the XDG folders, the old settings moved, relative values ignored, no HOME refused"
