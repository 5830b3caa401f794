#!/bin/bash
# The money moves' kill harness at length, outside the test suite: the real
# game killed KILLS times (default 2000) during each money move (rank
# purchase, battle entry, banking, the spin's prize), each kill followed by
# the next start's recovery and a check that the coins, the rank and the fee
# add up. Needs a build: scripts/kill_harness.sh [KILLS] [BUILD_DIR]
set -euo pipefail
kills="${1:-2000}"
build="${2:-build}"
ZUBLY_KILLS="$kills" "$build/tests/zubly_tests" --gtest_filter='Moves/MoneyKill.*'
