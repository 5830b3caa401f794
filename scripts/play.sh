#!/usr/bin/env bash
# Builds the game and starts it; extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh build
cmake --build build -j"$(nproc)" --target zubly
exec build/zubly "$@"
