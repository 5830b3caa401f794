#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test; installs
# the game into a temporary prefix and runs it there with the source tree out
# of reach (scripts/installed_run.sh); builds the engine on its own (its
# build sees no game code); then builds and runs the tests again with
# AddressSanitizer and UndefinedBehaviorSanitizer (float-cast-overflow
# included) and runs the two fuzz targets for about a minute each
# (scripts/fuzz.sh). ZUBLY_SKIP_SANITIZERS=1 skips both (quicker local
# runs); ZUBLY_FUZZ_SECONDS sets the fuzzing time.
# Last, it builds the game for Linux on ARM64 with the cross compilers and
# runs every test again under qemu's user-mode emulator, each run with a time
# limit; ZUBLY_SKIP_ARM64=1 skips that pass. Then it builds the web game and
# plays it by touch in headless Chromium (scripts/web_test.sh);
# ZUBLY_SKIP_WEB=1 skips that pass. ZUBLY_JOBS=N sets the number of parallel
# jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
# One compiler job per core, but no more than the free memory holds (a test
# file's compile takes up to about 600 MB): a small machine, or one busy with
# other builds, slows down instead of running out of memory.
jobs="$(nproc)"
if mem_kb="$(awk '/^MemAvailable:/ {print $2}' /proc/meminfo 2>/dev/null)" && [ -n "$mem_kb" ]; then
  by_memory=$((mem_kb / (600 * 1024)))
  [ "$by_memory" -lt 1 ] && by_memory=1
  [ "$by_memory" -lt "$jobs" ] && jobs="$by_memory"
fi
jobs="${ZUBLY_JOBS:-$jobs}"

scripts/setup.sh build -DZUBLY_WERROR=ON
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs")
scripts/installed_run.sh build

cmake -S engine -B build-engine -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZUBLY_WERROR=ON >/dev/null
cmake --build build-engine -j"$jobs"

if [ "${ZUBLY_SKIP_SANITIZERS:-0}" != "1" ]; then
  scripts/setup.sh build-asan -DZUBLY_WERROR=ON -DZUBLY_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
  cmake --build build-asan -j"$jobs"
  (cd build-asan && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j"$jobs")
  ZUBLY_JOBS="$jobs" scripts/fuzz.sh
fi

if [ "${ZUBLY_SKIP_ARM64:-0}" != "1" ]; then
  scripts/setup.sh --arm64 build-arm64 -DZUBLY_WERROR=ON -DZUBLY_BENCHMARKS=OFF
  cmake --build build-arm64 -j"$jobs"
  (cd build-arm64 && ctest --output-on-failure -j"$jobs" --timeout 300)
fi

if [ "${ZUBLY_SKIP_WEB:-0}" != "1" ]; then
  ZUBLY_JOBS="$jobs" scripts/web_test.sh build-web
fi
