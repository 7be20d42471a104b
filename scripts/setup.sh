#!/usr/bin/env bash
# Installs, through apt-get, every Debian package the build, the tests and the benchmarks need and that is missing.
set -euo pipefail

packages=(
  cmake ninja-build clang libclang-rt-14-dev lld pkg-config
  nlohmann-json3-dev libsqlite3-dev libglm-dev libgmp-dev libexpected-dev libbullet-dev
  libcurl4-openssl-dev libcpp-httplib-dev libssl-dev libopenal-dev libsndfile1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  libsdl2-dev libepoxy-dev libfreetype-dev libpng-dev fonts-dejavu-core
  libegl1 libegl-mesa0 libgl1-mesa-dri xvfb xauth
  clang-format sqlite3 jq
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "setup: installing ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
