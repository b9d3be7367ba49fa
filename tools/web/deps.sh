#!/usr/bin/env bash
# Builds the libraries of the web build (zlib, libpng, FreeType, SDL2, SDL2_image, SDL2_ttf, SQLite)
# for WebAssembly from Debian's source packages, once, into a cache outside the clone; prints the
# folder that holds them all (include/, lib/, lib/pkgconfig/).
#
# The sources come through a private apt configuration (its own sources list with deb-src lines,
# its own lists and cache folders): the machine's apt set-up is read for nothing and changed in
# nothing. apt checks every downloaded file against the signed release files. Each library is
# built into a folder of its own named by a key: the library's Debian version, Emscripten's
# version, this script's recipe for it and the keys of the libraries it builds on. A folder
# whose key matches is used as it is; anything else is built again. An empty cache just takes
# longer (about five minutes, mostly SDL2's configure step).
#
# Usage: tools/web/deps.sh            (needs emscripten, cmake, ninja, tcl, dpkg-dev)
# Environment: MAVREL_WEB_CACHE (default: ${XDG_CACHE_HOME:-~/.cache}/mavrel-web), JOBS.
set -euo pipefail

cache="${MAVREL_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/mavrel-web}"
jobs="${JOBS:-8}"
mkdir -p "$cache"
cache="$(cd "$cache" && pwd)"
log="$cache/logs"
mkdir -p "$log"
say() { echo "web deps: $*" >&2; }
# One build at a time in a cache.
exec 9>"$cache/.lock"
flock 9

# Emscripten's optimiser loads Debian's acorn for Node.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emver="$(emcc -dumpversion)"
# The game runs its worker threads on the browser's workers, which share the module's memory:
# every library is compiled for shared memory.
export CFLAGS="-pthread" CXXFLAGS="-pthread"

# --- Sources, through a private apt configuration --------------------------------------------
apt_dir="$cache/apt"
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/src"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
sources="deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm main
deb-src [signed-by=$keyring] http://deb.debian.org/debian bookworm-updates main
deb-src [signed-by=$keyring] http://deb.debian.org/debian-security bookworm-security main"
[ "$(cat "$apt_dir/sources.list" 2>/dev/null)" = "$sources" ] || echo "$sources" >"$apt_dir/sources.list"
APT_OPTS=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
          -o Dir::Etc::Preferences=/nonexistent -o Dir::Etc::PreferencesParts=/nonexistent
          -o APT::Get::List-Cleanup=false)
# The lists are read again when they are a day old, or when the sources list changed.
if [ -z "$(find "$apt_dir/lists" -maxdepth 1 -name '*Sources*' -mtime -1 -newer "$apt_dir/sources.list" 2>/dev/null | head -1)" ]; then
  say "reading Debian's source lists"
  apt-get "${APT_OPTS[@]}" -q update >"$log/apt-update.log" 2>&1 || { cat "$log/apt-update.log" >&2; exit 1; }
fi

# The versions of a source package that the lists offer, newest first.
versions() {
  apt-cache "${APT_OPTS[@]}" showsrc "$1" 2>/dev/null | sed -n 's/^Version: //p' | sort -u -r -V
}

# Unpacks source package $1 and sets $src to its folder and $ver to its version. The newest
# version is tried first; a mirror that lacks its files (an error from apt) gives the next one.
fetch() {
  local pkg="$1" v dir errors=""
  for v in $(versions "$pkg"); do
    dir="$apt_dir/src/$pkg-$v"
    if [ -f "$dir/.unpacked" ]; then src="$dir/tree"; ver="$v"; return 0; fi
    rm -rf "$dir" && mkdir -p "$dir"
    if (cd "$dir" && apt-get "${APT_OPTS[@]}" -q source --download-only "$pkg=$v") >"$dir/fetch.log" 2>&1 &&
       (cd "$dir" && dpkg-source -x ./*.dsc tree) >>"$dir/fetch.log" 2>&1; then
      touch "$dir/.unpacked"
      src="$dir/tree"; ver="$v"; return 0
    fi
    errors+="$(grep -E '^(E|W|dpkg-source: error):' "$dir/fetch.log" | head -3)"$'\n'
    say "$pkg $v could not be fetched; trying an older version"
  done
  say "no version of source package $pkg could be fetched:"; echo "$errors" >&2
  return 1
}

# --- One library -------------------------------------------------------------------------------
# plan NAME PACKAGE DEPENDENCIES...: fetches PACKAGE and names the folder NAME is built into by its
# key (sets src_NAME, ver_NAME, key_NAME, out_NAME and deps_NAME, the dependencies' folders
# separated by ';'). make NAME then builds it there, unless it is built already, by running the
# function recipe_NAME in a fresh build folder with $src, $ver, $out and $deps set.
plan() {
  local name="$1" pkg="$2"; shift 2
  local src ver dep deps="" depkeys="" key
  fetch "$pkg"
  for dep in "$@"; do
    local k="key_$dep" o="out_$dep"
    depkeys+="${!k} "; deps+="${deps:+;}${!o}"
  done
  key="$name-$(printf '%s\n' "$ver" "$emver" "$CFLAGS" "$(declare -f "recipe_$name" emcmake_build)" "$depkeys" | sha256sum | cut -c1-16)"
  printf -v "src_$name" '%s' "$src"
  printf -v "ver_$name" '%s' "$ver"
  printf -v "key_$name" '%s' "$key"
  printf -v "out_$name" '%s' "$cache/lib/$key"
  printf -v "deps_$name" '%s' "$deps"
  printf -v "pkg_$name" '%s' "$pkg"
}

make_part() {
  local name="$1" s="src_$1" v="ver_$1" o="out_$1" d="deps_$1" p="pkg_$1"
  local out="${!o}" started=$SECONDS
  [ -f "$out/.built" ] && return 0
  say "building $name (${!p} ${!v}) for the web"
  rm -rf "$out" "$cache/build/$name"
  mkdir -p "$cache/build/$name" "$out"
  # In the background, so that the recipe stops at its first failing command.
  (
    cd "$cache/build/$name"
    src="${!s}" ver="${!v}" out="$out" deps="${!d}"
    "recipe_$name"
  ) >"$log/$name.log" 2>&1 &
  if ! wait $!; then
    say "building $name failed; the end of $log/$name.log:"
    tail -30 "$log/$name.log" >&2
    return 1
  fi
  echo "${!p} ${!v}" >"$out/.version"
  touch "$out/.built"
  rm -rf "$cache/build/$name"
  say "built $name in $((SECONDS - started)) s"
}

# Configures, builds and installs the CMake project in $src into $out. The dependencies' folders
# are roots that find_package and find_library look under.
emcmake_build() {
  emcmake cmake -S "$src" -B . -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$out" \
    -DCMAKE_FIND_ROOT_PATH="$deps" -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build . -j"$jobs"
  cmake --install .
}

recipe_zlib() {
  # Debian's tree lacks a file zlib's CMake project names; its own configure script builds it.
  cp -a "$src/." .
  emconfigure ./configure --static --prefix="$out"
  emmake make -j"$jobs" libz.a
  emmake make install
}

recipe_png() {
  emcmake_build -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
    -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

recipe_freetype() {
  # No HarfBuzz, no PNG glyphs. Its gzip reader uses the zlib built here: FreeType's own copy of
  # zlib would clash with it in the program.
  emcmake_build -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

recipe_sdl2() {
  # Without SDL's own threads: the game calls SDL from the browser's main thread only.
  emcmake_build -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
}

recipe_sdl2_image() {
  # PNG through libpng as on the desktop; SVG through SDL_image's own rasteriser.
  emcmake_build -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}

recipe_sdl2_ttf() {
  emcmake_build -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

recipe_sqlite() {
  # The single-file form is made from Debian's tree with the host's compiler and tclsh, then
  # compiled for the web: used from one thread, no loadable extensions.
  CFLAGS="" "$src/configure" --disable-tcl --disable-readline >configure.log
  make sqlite3.c >make.log
  emcc $CFLAGS -O2 -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
    -DSQLITE_DEFAULT_FOREIGN_KEYS=0 -DSQLITE_DQS=0
  mkdir -p "$out/lib/pkgconfig" "$out/include"
  emar rcs "$out/lib/libsqlite3.a" sqlite3.o
  cp sqlite3.h sqlite3ext.h "$out/include/"
  printf 'prefix=%s\nName: sqlite3\nDescription: SQLite\nVersion: %s\nLibs: -L${prefix}/lib -lsqlite3\nCflags: -I${prefix}/include\n' \
    "$out" "$ver" >"$out/lib/pkgconfig/sqlite3.pc"
}

plan zlib zlib
plan png libpng1.6 zlib
plan freetype freetype zlib
plan sdl2 libsdl2
plan sdl2_image libsdl2-image sdl2 png zlib
plan sdl2_ttf libsdl2-ttf sdl2 freetype
plan sqlite sqlite3
parts=(zlib png freetype sdl2 sdl2_image sdl2_ttf sqlite)

# Independent chains are built side by side; a failure in any stops the script.
wait_all() {
  local pid failed=0
  for pid in "$@"; do wait "$pid" || failed=1; done
  return "$failed"
}
pids=()
(make_part zlib && make_part png && make_part freetype) & pids+=($!)
make_part sdl2 & pids+=($!)
make_part sqlite & pids+=($!)
wait_all "${pids[@]}"
pids=()
make_part sdl2_image & pids+=($!)
make_part sdl2_ttf & pids+=($!)
wait_all "${pids[@]}"

# One folder with all of them, named by all their keys.
keys=""
for n in "${parts[@]}"; do k="key_$n"; keys+="${!k} "; done
all="$cache/root-$(echo "$keys" | sha256sum | cut -c1-16)"
if [ ! -f "$all/.complete" ]; then
  rm -rf "$all"
  mkdir -p "$all"
  for n in "${parts[@]}"; do
    o="out_$n"
    for d in "${!o}"/*; do cp -as "$d" "$all/"; done
  done
  touch "$all/.complete"
fi
echo "$all"
