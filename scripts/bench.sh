#!/usr/bin/env bash
# Builds the game and its limits benchmark, runs it and prints the table:
# each row is the game's figure against its limit measured in the same run
# (bare Box2D stepping the game's own worlds, a bare SDL2 window). Arguments
# go to zubly_limits: --runs N, --battles N, --seed N, --only KEY,... (keys:
# physics, pile, startup, idle, memory, window). Without a display the window rows run
# on a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake --build build -j"$(nproc)" --target zubly zubly_limits bench_first_frame >/dev/null
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a build/zubly_limits "$@"
fi
exec build/zubly_limits "$@"
