#!/usr/bin/env bash
# Builds the web game (scripts/web_build.sh: emscripten, chromium and the
# libraries' prefix on first use) with warnings as errors and runs the
# browser checks: headless Chromium as a phone, driven over the DevTools
# protocol by tests/web/web_checks.js against a loopback server of its own.
#   scripts/web_test.sh [BUILD_DIR]   (default build-web)
# ZUBLY_CHROMIUM names the browser when it is not chromium on PATH;
# ZUBLY_WEB_SHOTS keeps the screenshots in that folder.
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build-web}"
scripts/web_build.sh "$build" -DZUBLY_WERROR=ON
shots="${ZUBLY_WEB_SHOTS:-}"
if [ -z "$shots" ]; then
  shots="$(mktemp -d)"
  trap 'rm -rf "$shots"' EXIT
fi
mkdir -p "$shots"
timeout 600 node tests/web/web_checks.js "$build" "$shots"
