# Sourced by the browser tests.
# browser_test BIN SRC: the opening of each: sets $bin (made absolute), $src, $tmp (a scratch folder
# removed at exit) and $shots (the build folder's browser-shots/, kept); defines fail; skips (77) where
# clang-19's WebAssembly pieces are not installed and fails where chromium or playwright-core are not.
browser_test() {
  bin="$(realpath "$1")"
  src="$2"
  fail() { echo "FAIL: $*"; exit 1; }
  bash "$src/tools/web/wasm/present.sh" || { echo "skip: no clang-19 WebAssembly toolchain (tools/setup.sh installs it)"; exit 77; }
  command -v chromium >/dev/null || fail "chromium is not installed (tools/setup.sh installs it)"
  [ -d "$src/tests/app/web/node_modules/playwright-core" ] || fail "playwright-core is not installed (tools/setup.sh --web runs npm ci in tests/app/web)"
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  shots="$(dirname "$bin")/browser-shots"
  mkdir -p "$shots"
}

# web_file DIR NAME: the file a built web folder keeps NAME (its source name, e.g. content.json) under:
# the build names each by its content (index.html's "assets" map).
web_file() {
  /usr/bin/python3 - "$1" "$2" <<'PY'
import json, re, sys
page = open(sys.argv[1] + "/index.html", encoding="utf-8").read()
m = re.search(r'<script type="application/json" id="assets">(.*?)</script>', page)
print(sys.argv[1] + "/" + (json.loads(m.group(1)).get(sys.argv[2], sys.argv[2]) if m else sys.argv[2]))
PY
}
