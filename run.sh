#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (`./run.sh`), runs every test (`./run.sh test`),
# runs the benchmarks (`./run.sh bench`), makes the Debian package in build/ (`./run.sh package`), or
# builds the game for the browser in build-web/ (`./run.sh web`, `./run.sh web serve`, `./run.sh web
# test`: tools/web/build.sh).
# Extra arguments after `play` go to the game: ./run.sh play --headless --frames 120
# Extra arguments after `bench` name the benchmark programs to run (all without): ./run.sh bench bench_model
set -euo pipefail
cd "$(dirname "$0")"

mode="${1:-play}"
[ $# -gt 0 ] && shift

# What building the programs and their package needs.
PACKAGES=(build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libfontconfig-dev
  libsqlite3-dev libsystemd-dev libspdlog-dev libfmt-dev libcli11-dev nlohmann-json3-dev
  librsvg2-bin file libpng-dev libx11-dev)
# What playing, the tests, the benchmarks and CI's checks need besides.
if [ "$mode" != package ]; then
  PACKAGES+=(fonts-dejavu-core libgtest-dev libgmock-dev googletest libbenchmark-dev
    clang libclang-rt-14-dev desktop-file-utils appstream xvfb xdotool)
fi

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

# The package's build holds only what the package holds (packaging/package.cmake); the others
# build the tests too, and the tests' and the benchmarks' builds the benchmarks (so that the test
# command keeps them compiling).
if [ "$mode" = package ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAVREL_WERROR=ON -C packaging/package.cmake >/dev/null
elif [ "$mode" = test ] || [ "$mode" = bench ]; then
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAVREL_WERROR=ON -DMAVREL_BUILD_TESTS=ON \
    -DMAVREL_BUILD_BENCH=ON >/dev/null
else
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMAVREL_WERROR=ON -DMAVREL_BUILD_TESTS=ON >/dev/null
fi
cmake --build build -j"$(nproc)"

case "$mode" in
  test) ctest --test-dir build --output-on-failure -j"$(nproc)" ;;
  play) exec ./build/mavrel "$@" ;;
  bench)
    [ $# -gt 0 ] || set -- $(cd build && ls bench_*)
    for b in "$@"; do
      [ -x "build/$b" ] || { echo "run.sh: no benchmark build/$b" >&2; exit 2; }
      echo "== $b"; "./build/$b"
    done ;;
  package) (cd build && cpack -G DEB) ;;
  web) exec tools/web/build.sh "$@" ;;
  *) echo "usage: ./run.sh [play [game options...] | test | bench [benchmarks...] | package | web [serve | test]]" >&2; exit 2 ;;
esac
