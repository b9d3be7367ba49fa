#!/usr/bin/env bash
# The web build: `./run.sh web` installs what it needs, builds the libraries (tools/web/deps.sh,
# cached outside the clone) and the game into build-web/ (mavrel.html with its .js, .wasm,
# .worker.js and .data, and a gzip copy of each), then prints their sizes.
#   ./run.sh web serve [--port N]   then serves it on localhost (tools/web/serve.py)
#   ./run.sh web test               then plays it in headless Chromium (tools/web/browser_test.py)
set -euo pipefail
cd "$(dirname "$0")/../.."
mode="${1:-build}"
[ $# -gt 0 ] && shift
case "$mode" in build | serve | test) ;; *) echo "usage: ./run.sh web [serve [--port N] | test]" >&2; exit 2 ;; esac

packages=(emscripten tcl dpkg-dev)
[ "$mode" = test ] && packages+=(chromium chromium-driver python3-selenium python3-pil)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi

# Emscripten's optimiser loads Debian's acorn for Node.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
deps="$(tools/web/deps.sh)"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DMAVREL_BUILD_BENCH=OFF \
  -DMAVREL_WEB_DEPS="$deps" "${launcher[@]}" >build-web.configure.log 2>&1 || { cat build-web.configure.log >&2; exit 1; }
rm -f build-web.configure.log
cmake --build build-web -j"${JOBS:-$(nproc)}" --target mavrel

# What a browser downloads, as it is and compressed (the server sends the .gz copies).
total=0 totalgz=0
for f in mavrel.html mavrel.js mavrel.worker.js mavrel.wasm mavrel.data; do
  gzip -9 -k -f "build-web/$f"
  size=$(stat -c %s "build-web/$f") gz=$(stat -c %s "build-web/$f.gz")
  total=$((total + size)) totalgz=$((totalgz + gz))
  printf 'web: %-17s %9d bytes, %9d gzip\n' "$f" "$size" "$gz"
done
printf 'web: %-17s %9d bytes, %9d gzip\n' "in all" "$total" "$totalgz"

case "$mode" in
  serve) exec python3 tools/web/serve.py "$@" build-web ;;
  test) exec /usr/bin/python3 tools/web/browser_test.py "$@" ;;
esac
