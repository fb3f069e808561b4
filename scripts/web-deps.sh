#!/usr/bin/env bash
# Builds the browser build's libraries (SDL2, FreeType, SDL2_ttf, SDL2_image,
# SDL2_mixer, SQLite, pugixml) for WebAssembly from Debian's source packages,
# once, into a cache folder keyed by their versions, the compiler's version and
# this script. Emscripten's own ports download from the internet, so they are
# not used. The header-only libraries (nlohmann-json, CLI11) are copied from
# their Debian packages. Prints the folder (the prefix) on its last line.
#   scripts/web-deps.sh            build what is missing, print the prefix
#   scripts/web-deps.sh --key      print the prefix only (may not exist yet)
# OVELTA_WEB_DEPS_CACHE overrides the cache root
# (default ${XDG_CACHE_HOME:-~/.cache}/ovelta/web-deps).
set -euo pipefail
export NODE_PATH=/usr/share/nodejs   # the Debian emscripten's tools need Debian's node modules

script="$(cd "$(dirname "$0")" && pwd)/$(basename "$0")"
cache_root=${OVELTA_WEB_DEPS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ovelta/web-deps}
jobs=$(nproc 2>/dev/null || echo 2)
sources=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer sqlite3 pugixml)
header_packages=(nlohmann-json3-dev libcli11-dev)

source_version() {  # the newest version apt offers for a source package
  apt-cache showsrc --only-source "$1" 2>/dev/null | awk '/^Version:/ {print $2}' | sort -V | tail -n1
}

versions() {  # one "name version" line per library; the cache key hashes these
  local s v
  for s in "${sources[@]}"; do
    v=$(source_version "$s")
    [ -n "$v" ] || { echo "web-deps: apt offers no source for $s (is the deb-src entry there? run scripts/install-deps.sh)" >&2; return 1; }
    echo "$s $v"
  done
  for s in "${header_packages[@]}"; do
    echo "$s $(dpkg-query -W -f='${Version}' "$s")"
  done
  echo "emcc $(emcc --version | head -n1 | awk '{print $NF == "()" ? $(NF-1) : $NF}')"
  echo "script $(sha256sum "$script" | cut -c1-12)"
}

version_list=$(versions)
key=$(printf '%s\n' "$version_list" | sha256sum | cut -c1-16)
prefix="$cache_root/$key"
if [ "${1:-}" = "--key" ]; then echo "$prefix"; exit 0; fi
if [ -f "$prefix/versions.txt" ]; then
  echo "web-deps: cached in $prefix"
  echo "$prefix"
  exit 0
fi

# One build per key at a time; a second caller waits and then finds the cache.
mkdir -p "$cache_root"
exec 9>"$cache_root/.lock-$key"
flock 9
if [ -f "$prefix/versions.txt" ]; then echo "$prefix"; exit 0; fi
# The libraries install straight into the prefix (their CMake files name it);
# versions.txt, written last, marks it complete.
rm -rf "$prefix"
scratch=$(mktemp -d "${TMPDIR:-/tmp}/ovelta-web-deps.XXXXXX")
trap 'rm -rf "$scratch"; [ -f "$prefix/versions.txt" ] || rm -rf "$prefix"' EXIT
log="$scratch/log"
mkdir -p "$log"
start=$(date +%s)
echo "web-deps: building into $prefix (logs in $log while it runs)"

# Sources with Debian's patches applied; one folder per package.
(cd "$scratch" && apt-get source -qq "${sources[@]}" >"$log/apt-source.txt" 2>&1) ||
  { cat "$log/apt-source.txt" >&2; echo "web-deps: apt-get source failed" >&2; exit 1; }
src() { find "$scratch" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -n1; }

P=$prefix
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$P"
  -DCMAKE_PREFIX_PATH="$P" -DCMAKE_FIND_ROOT_PATH="$P" -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG" -DCMAKE_CXX_FLAGS_RELEASE="-Oz -DNDEBUG")

cmake_lib() {  # cmake_lib NAME SOURCE_DIR [options...]: configure, build, install
  local name=$1 dir=$2; shift 2
  local t0; t0=$(date +%s)
  if ! { emcmake cmake -S "$dir" -B "$scratch/build-$name" "${common[@]}" "$@" &&
         cmake --build "$scratch/build-$name" -j "$jobs" &&
         cmake --install "$scratch/build-$name"; } >"$log/$name.txt" 2>&1; then
    tail -n 40 "$log/$name.txt" >&2
    echo "web-deps: $name failed (log above)" >&2
    return 1
  fi
  echo "web-deps: $name built in $(( $(date +%s) - t0 )) s"
}

build_sdl_family() {  # SDL2 first, the add-ons on top of it
  cmake_lib sdl2 "$(src libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
  wait_for freetype
  cmake_lib sdl2_ttf "$(src libsdl2-ttf)" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  cmake_lib sdl2_image "$(src libsdl2-image)" \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF
  cmake_lib sdl2_mixer "$(src libsdl2-mixer)" \
    -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_VORBIS=OFF \
    -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF
}

build_freetype() {
  # Only what draws a TrueType face (the app ships DejaVu): the TrueType driver
  # and its tables, the auto-hinter, the anti-aliased and the monochrome
  # renderer. The Type 1, CFF, CID, PFR, bitmap-font and SDF modules would
  # otherwise all be linked in through the module list.
  local dir; dir=$(src freetype)
  cat >"$dir/include/freetype/config/ftmodule.h" <<'EOF'
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
  cmake_lib freetype "$dir" \
    -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
  touch "$scratch/freetype.done"
}

build_sqlite() {  # the tree makes its amalgamation natively (tclsh), emcc compiles it
  local dir t0; dir=$(src sqlite3); t0=$(date +%s)
  if ! { mkdir -p "$scratch/build-sqlite" && cd "$scratch/build-sqlite" &&
         "$dir/configure" --disable-tcl && make sqlite3.c &&
         emcc -Oz -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION \
           -DSQLITE_OMIT_JSON -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE -DSQLITE_DEFAULT_MEMSTATUS=0 &&
         mkdir -p "$P/lib" "$P/include" && emar rcs "$P/lib/libsqlite3.a" sqlite3.o &&
         cp sqlite3.h sqlite3ext.h "$P/include/"; } >"$log/sqlite.txt" 2>&1; then
    tail -n 40 "$log/sqlite.txt" >&2
    echo "web-deps: sqlite failed (log above)" >&2
    return 1
  fi
  echo "web-deps: sqlite built in $(( $(date +%s) - t0 )) s"
}

build_pugixml() {
  cmake_lib pugixml "$(src pugixml)" -DPUGIXML_BUILD_TESTS=OFF
}

wait_for() {  # the SDL add-ons need FreeType from the parallel branch
  while [ ! -f "$scratch/$1.done" ]; do
    [ -f "$scratch/failed" ] && return 1
    sleep 1
  done
}

# SDL2's configure is long and serial: run the other libraries beside it.
pids=()
for step in build_sdl_family build_freetype build_sqlite build_pugixml; do
  ( "$step" || { touch "$scratch/failed"; exit 1; } ) &
  pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
[ "$status" -eq 0 ] || { echo "web-deps: failed" >&2; exit 1; }

mkdir -p "$P/include"
cp -r /usr/include/nlohmann /usr/include/CLI "$P/include/"
printf '%s\n' "$version_list" >"$P/versions.txt"
echo "built in $(( $(date +%s) - start )) s on $jobs cores" >>"$P/versions.txt"
echo "web-deps: done in $(( $(date +%s) - start )) s"
echo "$prefix"
