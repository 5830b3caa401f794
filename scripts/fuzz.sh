#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (AddressSanitizer, leak checks and
# UndefinedBehaviorSanitizer with float-cast-overflow) in build-fuzz and runs
# each for a bounded time, in parallel; fails on any crash, sanitizer report,
# leak, hang or runaway allocation. Seeds: the game's real maps and the small
# hand-made corpus under fuzz/seeds/. Found inputs that crash land in
# build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS]   (default: ZUBLY_FUZZ_SECONDS, else 60)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${ZUBLY_FUZZ_SECONDS:-60}}"
build=build-fuzz

scripts/setup.sh "$build" -DZUBLY_FUZZ=ON -DZUBLY_TESTS=OFF -DZUBLY_BENCHMARKS=OFF -DZUBLY_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14
cmake --build "$build" -j"${ZUBLY_JOBS:-$(nproc)}" --target tiled_map_fuzz save_file_fuzz

mkdir -p "$build/artifacts"
# The working corpus starts from the seeds and keeps what earlier runs found.
prepare() {
  local target="$1"
  local corpus="$build/corpus/$target"
  mkdir -p "$corpus"
  cp -f fuzz/seeds/"$target"/* "$corpus"/
  if [ "$target" = tiled_map_fuzz ]; then cp -f assets/maps/*.tmj "$corpus"/; fi
  echo "$corpus"
}

run() {
  local target="$1" dict="$2"
  local corpus
  corpus="$(prepare "$target")"
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=1024
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-")
  [ -n "$dict" ] && options+=(-dict="$dict")
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/$target" "${options[@]}" "$corpus" >"$build/$target.log" 2>&1
}

status=0
run tiled_map_fuzz fuzz/tiled.dict & map_pid=$!
run save_file_fuzz "" & save_pid=$!
wait "$map_pid" || status=1
wait "$save_pid" || status=1

for target in tiled_map_fuzz save_file_fuzz; do
  runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/$target.log" | grep -o '[0-9]*$' || echo 0)"
  echo "fuzz $target: $runs runs in ${seconds} s"
done
if [ "$status" -ne 0 ]; then
  echo "fuzzing found a fault; the logs:"
  for target in tiled_map_fuzz save_file_fuzz; do tail -n 60 "$build/$target.log"; done
  exit 1
fi
