#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; builds the
# engine on its own (its build sees no game code); then builds and runs the
# tests again with AddressSanitizer and UndefinedBehaviorSanitizer.
# ZUBLY_SKIP_SANITIZERS=1 skips the second pass (quicker local runs).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc)"

scripts/setup.sh build -DZUBLY_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")

cmake -S engine -B build-engine -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUBLY_WERROR=ON >/dev/null
cmake --build build-engine -j"$jobs"

if [ "${ZUBLY_SKIP_SANITIZERS:-0}" != "1" ]; then
  scripts/setup.sh build-asan -DZUBLY_WERROR=ON -DZUBLY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  cmake --build build-asan -j"$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
fi
