#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (python3 for some test scripts), only those
# that are missing, so a second run is quick; with --web also the browser tests' npm packages, pinned by
# their lockfile (make test and make web ask for them; make play does not need them).
set -euo pipefail
packages=(
  libsqlite3-dev nlohmann-json3-dev libyaml-cpp-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libvorbis-dev fonts-noto-cjk
  libicu-dev libcairo2-dev xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++ pkg-config
  python3 dpkg-dev graphviz
  chromium python3-fonttools python3-brotli
  clang-19 libclang-rt-19-dev
  lintian appstream desktop-file-utils x11-utils
  lld-19 libc++-19-dev-wasm32 libc++abi-19-dev-wasm32 libclang-rt-19-dev-wasm32 wasi-libc
)
# Node.js and npm may come from elsewhere than Debian; take Debian's only when there are none.
command -v npm >/dev/null || packages+=(nodejs npm)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "setup: installing ${missing[*]}"
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    $sudo apt-get update
    $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
fi
[ "${1:-}" = --web ] || exit 0
web_tests="$(dirname "$0")/../tests/app/web"
if [ ! -d "$web_tests/node_modules/playwright-core" ]; then
  echo "setup: npm ci in tests/app/web (playwright-core, pinned)"
  (cd "$web_tests" && npm ci --no-audit --no-fund)
fi
