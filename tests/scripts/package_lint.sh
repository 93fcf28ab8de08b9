#!/usr/bin/env bash
# The .deb and the files it installs follow the distribution's conventions: lintian finds no error and no
# warning, the AppStream metainfo and the desktop entry validate, the program is built hardened (fortified
# calls, stack protector, full RELRO, PIE), the manual page lists every flag --help lists, and the icons
# have the sizes their folders say.
# Usage: bash package_lint.sh <hollowmere-binary> <source-dir>
set -euo pipefail
bin="$(realpath "$1")"
build="$(cd "$(dirname "$bin")" && pwd)"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
# The package is made from the plain build; a sanitizer build leaves the distribution's hardening out.
grep -q '^HOLLOWMERE_SANITIZE:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null &&
  { echo "SKIP: the package is made from the plain build, not a sanitizer build"; exit 77; }
for tool in lintian appstreamcli desktop-file-validate dpkg-deb readelf; do
  command -v "$tool" >/dev/null || fail "$tool is not installed (tools/setup.sh installs it)"
done

cpack --config "$build/CPackConfig.cmake" -B "$tmp/pkg" >"$tmp/cpack.log" 2>&1 || fail "cpack: $(cat "$tmp/cpack.log")"
deb=$(ls "$tmp"/pkg/hollowmere_*.deb)
# lintian warns about running as root; that line is about the run, not the package.
lintian --info "$deb" 2>&1 | grep -v 'running with root privileges' >"$tmp/lintian.log" || true
grep -E '^[EW]: ' "$tmp/lintian.log" && fail "lintian: $(cat "$tmp/lintian.log")"

root="$tmp/root"
dpkg-deb -x "$deb" "$root"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.hollowmere.hollowmere.metainfo.xml" >"$tmp/as.log" 2>&1 ||
  fail "appstreamcli: $(cat "$tmp/as.log")"
desktop-file-validate "$root/usr/share/applications/hollowmere.desktop" >"$tmp/desktop.log" 2>&1 ||
  fail "desktop-file-validate: $(cat "$tmp/desktop.log")"
[ ! -s "$tmp/desktop.log" ] || fail "desktop-file-validate: $(cat "$tmp/desktop.log")"

game="$root/usr/games/hollowmere"
# Read into files first: grep -q stopping early would fail the pipe under pipefail.
readelf -d "$game" >"$tmp/dynamic"; readelf -lW "$game" >"$tmp/segments"; readelf -h "$game" >"$tmp/header"
readelf --dyn-syms -W "$game" >"$tmp/symbols"
grep -q 'BIND_NOW' "$tmp/dynamic" || fail "the program is not linked with -z now"
grep -q 'GNU_RELRO' "$tmp/segments" || fail "the program has no RELRO segment"
grep -q 'DYN (Position-Independent Executable' "$tmp/header" || fail "the program is not PIE"
grep -q '__stack_chk_fail' "$tmp/symbols" || fail "the program has no stack protector"
grep -qE '__[a-z0-9_]+_chk@' "$tmp/symbols" || fail "the program calls no fortified function"

# The manual page is written from the command table: every flag and command of --help is in it.
man="$root/usr/share/man/man6/hollowmere.6.gz"
[ -f "$man" ] || fail "no manual page at /usr/share/man/man6/hollowmere.6.gz"
zcat "$man" | sed 's/\\-/-/g' >"$tmp/man.txt"
"$game" --help >"$tmp/help.txt"
grep -oE '^  --[a-z-]+' "$tmp/help.txt" | while read -r flag; do
  grep -qF ".B $flag" "$tmp/man.txt" || fail "the manual page lacks $flag"
done
for words in "save show" "save import" "simulate" "content check"; do
  grep -qF ".B hollowmere $words" "$tmp/man.txt" || fail "the manual page lacks 'hollowmere $words'"
done
[ "$("$game" --version)" = "hollowmere $(dpkg-deb -f "$deb" Version)" ] || fail "--version: $("$game" --version)"

png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{print $3*256+$4 "x" $7*256+$8}'; }
for size in 48 64 128 256 512; do
  icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/hollowmere.png"
  [ -f "$icon" ] || fail "no ${size} px icon"
  [ "$(png_size "$icon")" = "${size}x${size}" ] || fail "the ${size} px icon is $(png_size "$icon")"
done
echo "lintian, appstream and the desktop entry are clean; hardened; manual page and icons in place"
