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
  # SDL2 with what the page uses: video (the WebGL renderer, and the software
  # one for a browser without WebGL), events, timers, the browser's audio. No
  # joysticks, haptics, sensors, power or locale queries, no disk or dummy
  # drivers, no YUV textures or RLE surfaces; the specialised blitters give way
  # to the general one (the paletted ones stay: grey PNGs load as paletted).
  cmake_lib sdl2 "$(src libsdl2)" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF \
    -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
    -DSDL_LOCALE=OFF -DSDL_MISC=OFF -DSDL_FILESYSTEM=OFF -DSDL_DISKAUDIO=OFF -DSDL_DUMMYAUDIO=OFF \
    -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
    -DCMAKE_C_FLAGS_RELEASE="-Oz -DNDEBUG -DSDL_HAVE_YUV=0 -DSDL_HAVE_RLE=0 -DSDL_HAVE_BLIT_N=0 -DSDL_HAVE_BLIT_A=0 -DSDL_HAVE_BLIT_AUTO=0"
  wait_for freetype
  cmake_lib sdl2_ttf "$(src libsdl2-ttf)" \
    -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
  # The pictures the app shows (PNG) and those an import converts (JPEG, GIF, BMP, SVG).
  cmake_lib sdl2_image "$(src libsdl2-image)" \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF \
    -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
    -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
    -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_JPG_SAVE=OFF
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
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
EOF
  # Nor what these faces do not need: compressed (gzip, LZW) and Mac font
  # files, glyph names (the Adobe list, the post table's), incremental loading,
  # colour, SVG, variable and BDF faces, the auto-hinter's CJK and Indic scripts.
  local option
  for option in FT_CONFIG_OPTION_USE_LZW FT_CONFIG_OPTION_USE_ZLIB FT_CONFIG_OPTION_POSTSCRIPT_NAMES \
      FT_CONFIG_OPTION_ADOBE_GLYPH_LIST FT_CONFIG_OPTION_MAC_FONTS FT_CONFIG_OPTION_GUESSING_EMBEDDED_RFORK \
      FT_CONFIG_OPTION_INCREMENTAL FT_CONFIG_OPTION_SVG TT_CONFIG_OPTION_COLOR_LAYERS \
      TT_CONFIG_OPTION_POSTSCRIPT_NAMES TT_CONFIG_OPTION_GX_VAR_SUPPORT TT_CONFIG_OPTION_BDF \
      AF_CONFIG_OPTION_CJK AF_CONFIG_OPTION_INDIC; do
    grep -q "^#define $option\b" "$dir/include/freetype/config/ftoption.h" ||
      { echo "web-deps: FreeType's ftoption.h has no $option" >&2; return 1; }
    sed -i "s|^#define $option\b.*|/* $option left out */|" "$dir/include/freetype/config/ftoption.h"
  done
  cmake_lib freetype "$dir" \
    -DFT_DISABLE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE -DFT_DISABLE_PNG=TRUE \
    -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
  touch "$scratch/freetype.done"
}

# SQLite for the SQL the preferences store runs: one table, INSERT OR REPLACE,
# DELETE, SELECT, transactions, its pragmas (journal, synchronous, integrity
# check, data version) and the progress handler. The amalgamation's parser is
# generated with the same omissions (those that change the grammar).
sqlite_omits=(-DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_JSON -DSQLITE_OMIT_DEPRECATED -DSQLITE_OMIT_SHARED_CACHE
  -DSQLITE_OMIT_WINDOWFUNC -DSQLITE_OMIT_VIRTUALTABLE -DSQLITE_OMIT_TRIGGER -DSQLITE_OMIT_VIEW
  -DSQLITE_OMIT_ANALYZE -DSQLITE_OMIT_AUTHORIZATION -DSQLITE_OMIT_AUTOVACUUM -DSQLITE_OMIT_COMPLETE
  -DSQLITE_OMIT_DECLTYPE -DSQLITE_OMIT_EXPLAIN -DSQLITE_OMIT_GET_TABLE -DSQLITE_OMIT_INCRBLOB
  -DSQLITE_OMIT_REINDEX -DSQLITE_OMIT_TCL_VARIABLE -DSQLITE_OMIT_TRACE -DSQLITE_OMIT_UTF16
  -DSQLITE_OMIT_FOREIGN_KEY -DSQLITE_OMIT_GENERATED_COLUMNS -DSQLITE_OMIT_INTROSPECTION_PRAGMAS
  -DSQLITE_OMIT_DESERIALIZE -DSQLITE_OMIT_DATETIME_FUNCS -DSQLITE_OMIT_LOCALTIME -DSQLITE_OMIT_CTE
  -DSQLITE_OMIT_UPSERT -DSQLITE_OMIT_CASE_SENSITIVE_LIKE_PRAGMA)

build_sqlite() {  # the tree makes its amalgamation natively (tclsh), emcc compiles it
  local dir t0; dir=$(src sqlite3); t0=$(date +%s)
  if ! { mkdir -p "$scratch/build-sqlite" && cd "$scratch/build-sqlite" &&
         "$dir/configure" --disable-tcl && make sqlite3.c OPTS="${sqlite_omits[*]}" &&
         emcc -Oz -c sqlite3.c -o sqlite3.o -DSQLITE_THREADSAFE=0 -DSQLITE_DEFAULT_MEMSTATUS=0 "${sqlite_omits[@]}" &&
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
