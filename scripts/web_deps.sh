#!/usr/bin/env bash
# Installs Debian's emscripten and chromium (when missing) and builds the
# game's libraries for the web from Debian's own source packages, static and
# without threads, into a prefix outside the tree:
#   ${ZUBLY_WEB_PREFIX:-$HOME/.cache/zubly-web}
# Built once: with the prefix complete a run only checks the packages. The
# source packages come through a deb-src entry made from the machine's own
# apt sources (same addresses, suites, components and keys).
#   scripts/web_deps.sh            prints the prefix on its last line
set -euo pipefail
cd "$(dirname "$0")/.."

prefix="${ZUBLY_WEB_PREFIX:-$HOME/.cache/zubly-web}"
jobs="${ZUBLY_JOBS:-$(nproc)}"
# Written last: a prefix without it is rebuilt from scratch.
stamp="$prefix/.zubly-web-libraries-1"

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
apt_get() { DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get -o DPkg::Lock::Timeout=600 "$@"; }
installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

needed=()
for p in emscripten chromium dpkg-dev; do installed "$p" || needed+=("$p"); done
if [ ${#needed[@]} -gt 0 ]; then
  echo "Installing: ${needed[*]}"
  apt_get update -qq
  apt_get install -y -qq "${needed[@]}" >/dev/null
fi

# Debian's emcc runs on the machine's node, which may not search Debian's
# own module folder (acorn, which emcc needs).
export NODE_PATH=/usr/share/nodejs

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

# A deb-src twin of every deb source the machine has, in its own file.
add_deb_src() {
  local out=/etc/apt/sources.list.d/zubly-deb-src.sources
  [ -f "$out" ] && return 0
  local text=""
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Stanzas whose Types hold deb, with deb-src in its place.
    text+="$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
      /(^|\n)Types:[^\n]*(^|[ \t])deb([ \t]|\n|$)/ {
        gsub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")"$'\n'
  done
  if [ -f /etc/apt/sources.list ]; then
    text+="$(sed -n 's/^[[:space:]]*deb[[:space:]]\+\(.*\)$/\1/p' /etc/apt/sources.list | awk '
      { opts = ""; i = 1; if ($1 ~ /^\[/) { opts = $1; i = 2; while ($i !~ /\]$/ && i < NF) i++; i++ } 
        uri = $i; suite = $(i + 1); comps = ""; for (j = i + 2; j <= NF; j++) comps = comps " " $j
        printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:%s\n\n", uri, suite, comps }')"
  fi
  [ -n "${text//[[:space:]]/}" ] || { echo "web_deps: no apt sources to make a deb-src entry from" >&2; exit 1; }
  printf '%s\n' "$text" | $sudo_cmd tee "$out" >/dev/null
  apt_get update -qq
}
add_deb_src

src="$prefix/src"
rm -rf "$prefix"
mkdir -p "$src"

# Unpacks source package $1 into $src and prints its folder.
unpack() {
  (cd "$src" && apt-get source --download-only -qq "$1" >/dev/null 2>&1 && dpkg-source -x --no-check ./"$1"_*.dsc "$1" >/dev/null)
  echo "$src/$1"
}

flags="-O2"
cmake_web() {
  local dir="$1"
  shift
  emcmake cmake -S "$dir" -B "$dir/build-web" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" "$@" >"$dir/configure.log" 2>&1 ||
    { tail -30 "$dir/configure.log"; return 1; }
  cmake --build "$dir/build-web" -j"$jobs" >"$dir/build.log" 2>&1 || { tail -30 "$dir/build.log"; return 1; }
  cmake --install "$dir/build-web" >/dev/null
}

echo "web_deps: building the libraries into $prefix"
d="$(unpack libsdl2)"
cmake_web "$d" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF -DSDL_TEST=OFF
echo "  SDL2"

# Debian's zlib source lacks a file its CMake build wants.
d="$(unpack zlib)"
(cd "$d" && CFLAGS="$flags" emconfigure ./configure --static --prefix="$prefix" >configure.log 2>&1 &&
  emmake make -j"$jobs" libz.a >build.log 2>&1 && emmake make install >>build.log 2>&1) ||
  { tail -30 "$d/build.log" "$d/configure.log"; exit 1; }
echo "  zlib"

d="$(unpack libpng1.6)"
cmake_web "$d" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_TOOLS=OFF
echo "  libpng"

# Its own zlib would clash with the real one at link.
d="$(unpack freetype)"
cmake_web "$d" -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON
echo "  freetype"

d="$(unpack box2d)"
cmake_web "$d" -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
echo "  box2d"

d="$(unpack libsdl2-image)"
cmake_web "$d" -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF \
  -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_XCF=OFF \
  -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
echo "  SDL2_image"

d="$(unpack libsdl2-ttf)"
cmake_web "$d" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
echo "  SDL2_ttf"

# The game makes its own sounds: WAVE is all the mixer needs.
d="$(unpack libsdl2-mixer)"
cmake_web "$d" -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_GME=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON
echo "  SDL2_mixer"

d="$(unpack nlohmann-json3)"
cmake_web "$d" -DJSON_BuildTests=OFF -DJSON_Install=ON
echo "  nlohmann-json"

rm -rf "$src"
touch "$stamp"
echo "$prefix"
