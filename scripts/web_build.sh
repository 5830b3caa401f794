#!/usr/bin/env bash
# Builds the web game into a folder (default: build-web) that any static
# file server can serve: installs emscripten and builds the libraries once
# (scripts/web_deps.sh), configures with cmake/toolchains/emscripten.cmake
# and builds. With --serve it then serves the folder on port 8080 (or
# $ZUBLY_WEB_PORT) of every interface, for a phone on the same network.
#   scripts/web_build.sh [--serve] [BUILD_DIR] [CMAKE_OPTIONS...]
set -euo pipefail
cd "$(dirname "$0")/.."

serve=0
if [ "${1:-}" = "--serve" ]; then
  serve=1
  shift
fi
build="${1:-build-web}"
shift || true
jobs="${ZUBLY_JOBS:-$(nproc)}"

prefix="$(scripts/web_deps.sh | tail -n 1)"
export NODE_PATH=/usr/share/nodejs
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/emscripten.cmake" \
  -DZUBLY_WEB_PREFIX="$prefix" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$build" -j"$jobs" --target zubly

# The home-screen icons as PNG, for browsers that want those.
for size in 192 512; do
  out="$build/icon-$size.png"
  if [ ! -f "$out" ] || [ web/icon.svg -nt "$out" ]; then
    convert -background none -density 300 web/icon.svg -resize "${size}x${size}" "$out"
  fi
done

if [ "$serve" = 1 ]; then
  port="${ZUBLY_WEB_PORT:-8080}"
  echo "Serving $build on port $port; on a phone on this network open http://<this machine's address>:$port/"
  exec python3 -m http.server "$port" --directory "$build"
fi
