#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (`./run.sh`), runs every test (`./run.sh test`)
# makes the Debian package in build/ (`./run.sh package`), or builds the game for the browser in
# build-web/ (`./run.sh web`, `./run.sh web serve`, `./run.sh web test`: tools/web/build.sh).
# Extra arguments after `play` go to the game: ./run.sh play --headless --frames 120
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev fonts-dejavu-core
  libsqlite3-dev libsystemd-dev libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev librsvg2-bin file desktop-file-utils appstream
  libpng-dev xvfb xdotool)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAVREL_WERROR=ON >/dev/null
cmake --build build -j"$(nproc)"

mode="${1:-play}"
[ $# -gt 0 ] && shift
case "$mode" in
  test) ctest --test-dir build --output-on-failure -j"$(nproc)" ;;
  play) exec ./build/mavrel "$@" ;;
  package) (cd build && cpack -G DEB) ;;
  web) exec tools/web/build.sh "$@" ;;
  *) echo "usage: ./run.sh [play [game options...] | test | package | web [serve | test]]" >&2; exit 2 ;;
esac
