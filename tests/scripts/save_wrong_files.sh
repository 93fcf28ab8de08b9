#!/usr/bin/env bash
# Something other than the game's own file where it keeps one, and exports aimed at the save: each row is
# what the player has on disk and runs, and what they get: an exit status and a message saying what is
# there, never a hang, and the save, the link, the FIFO and the file it points to all as they were.
set -uo pipefail
bin=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
now=2026-08-01T10:00:00Z
"$bin" --headless --frames 10 --now "$now" --save-dir "$dir/good" >/dev/null 2>&1 || fail "no save to stand on"
cp "$dir/good/save.db" "$dir/good.db"

# A folder with the good save in it.
saved() { rm -rf "$1"; mkdir -p "$1"; cp "$dir/good.db" "$1/save.db"; }
# expect STATUS WORDS COMMAND...: the command ends within 20 s with STATUS and says WORDS.
expect() {
  local want=$1 words=$2 out rc; shift 2
  out=$(timeout 20 "$@" 2>&1); rc=$?
  [ "$rc" = 124 ] && fail "'$*' hung"
  [ "$rc" = "$want" ] || fail "'$*' exited $rc, wanted $want: $(printf '%s\n' "$out" | tail -3)"
  grep -qF -- "$words" <<<"$out" || fail "'$*' did not say '$words': $(printf '%s\n' "$out" | tail -3)"
}
unchanged() { cmp -s "$dir/good.db" "$1" || fail "$2: $1 changed"; }
game=("$bin" --headless --frames 3 --frame-seconds 1 --pause-every 1 --now "$now" --save-dir)

# Exports that would write over the save or its folder's files, or replace a link or a FIFO.
s="$dir/e"; saved "$s"
expect 1 "is the save itself" "$bin" save export "$s/save.db" --save-dir "$s"
unchanged "$s/save.db" "export onto the save"
ln "$s/save.db" "$dir/hard.txt"
expect 1 "is the save itself" "$bin" save export "$dir/hard.txt" --save-dir "$s"
unchanged "$s/save.db" "export onto a hard link of the save"
expect 1 "is in the save folder" "$bin" save export "$s/settings.json" --save-dir "$s"
[ -e "$s/settings.json" ] && fail "an export wrote into the save folder"
expect 1 "is in the save folder" "$bin" save export "$s/backups/save-x.db" --save-dir "$s"
ln -s "$s" "$dir/alias"
expect 1 "is in the save folder" "$bin" save export "$dir/alias/mine.txt" --save-dir "$s"
printf 'mine\n' >"$dir/mine.txt"; ln -s "$dir/mine.txt" "$dir/link.txt"
expect 1 "is a symbolic link to '$dir/mine.txt'" "$bin" save export "$dir/link.txt" --save-dir "$s"
[ -L "$dir/link.txt" ] && [ "$(cat "$dir/mine.txt")" = mine ] || fail "export replaced the link or its target"
mkfifo "$dir/pipe"
expect 1 "is a FIFO" "$bin" save export "$dir/pipe" --save-dir "$s"
[ -p "$dir/pipe" ] || fail "export replaced the FIFO"
# A plain file of the player's, and a new one, take the export.
expect 0 "exported the save" "$bin" save export "$dir/mine.txt" --save-dir "$s"
expect 0 "exported the save" "$bin" save export "$dir/new.txt" --save-dir "$s"
grep -q '"hollowmere save"' "$dir/new.txt" || fail "the export is not one"
ls "$dir" | grep -c '\.part$' >/dev/null && fail "an export left its scratch file"

# save.db a FIFO: the game plays on unsaved and says why; the commands say what is there.
mkdir "$dir/f"; mkfifo "$dir/f/save.db"
expect 3 "'$dir/f/save.db' cannot be opened (a FIFO" "${game[@]}" "$dir/f"
expect 1 "a FIFO (named pipe), not a file" "$bin" save show --save-dir "$dir/f"
expect 1 "a FIFO (named pipe), not a file" "$bin" save verify --save-dir "$dir/f"
[ -p "$dir/f/save.db" ] || fail "the FIFO was replaced"

# Its journal a FIFO: the same.
saved "$dir/j"; mkfifo "$dir/j/save.db-wal"
expect 3 "its journal 'save.db-wal' is a FIFO (named pipe)" "${game[@]}" "$dir/j"
expect 1 "its journal 'save.db-wal' is a FIFO (named pipe)" "$bin" save show --save-dir "$dir/j"
unchanged "$dir/j/save.db" "a save with a FIFO for its journal"

# save.db a link out of the folder: not followed, neither by the game nor by a restore.
saved "$dir/l"; mv "$dir/l/save.db" "$dir/outside.db"; ln -s "$dir/outside.db" "$dir/l/save.db"
expect 3 "a symbolic link to '$dir/outside.db'" "${game[@]}" "$dir/l"
mkdir -p "$dir/l/backups"; cp "$dir/good.db" "$dir/l/backups/save-2026-07-01T00-00-00.0000000Z.db"
expect 1 "a symbolic link to '$dir/outside.db'" "$bin" save restore save-2026-07-01T00-00-00.0000000Z.db --save-dir "$dir/l"
[ -L "$dir/l/save.db" ] || fail "the link was replaced"
unchanged "$dir/outside.db" "a linked save"
# A link that leads nowhere is no place for a new save either.
mkdir "$dir/d"; ln -s "$dir/nowhere.db" "$dir/d/save.db"
expect 3 "a symbolic link to '$dir/nowhere.db'" "${game[@]}" "$dir/d"
[ -e "$dir/nowhere.db" ] && fail "a new save was made through a link"

# settings.json a FIFO at the start, analytics.jsonl a FIFO at the first pause: said once, played on.
saved "$dir/s"; mkfifo "$dir/s/settings.json"
expect 0 "settings.json: a FIFO (named pipe), not a settings file" "${game[@]}" "$dir/s"
saved "$dir/a"; mkfifo "$dir/a/analytics.jsonl"
expect 0 "analytics.jsonl is a FIFO (named pipe), not a file" "${game[@]}" "$dir/a"
[ "$("${game[@]}" "$dir/a" 2>&1 | grep -c 'analytics.jsonl is a FIFO')" = 1 ] || fail "the analytics FIFO is not said once"
[ -p "$dir/a/analytics.jsonl" ] || fail "the analytics FIFO was replaced"
"$bin" save verify --save-dir "$dir/a" >/dev/null || fail "the save beside the analytics FIFO does not verify"
echo ok
