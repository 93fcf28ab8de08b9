#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need (python3 for some test scripts), only those
# that are missing, so a second run is quick.
set -euo pipefail
packages=(
  libsqlite3-dev nlohmann-json3-dev libyaml-cpp-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev fonts-noto-cjk
  libicu-dev libcairo2-dev xvfb xauth
  libgtest-dev libgmock-dev libbenchmark-dev cmake ninja-build g++ pkg-config
  python3 dpkg-dev
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "setup: installing ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
if ! $sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
  $sudo apt-get update
  $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
