#!/usr/bin/env bash
# Builds the web game (scripts/web_build.sh) and measures it in headless
# Chromium against a bare page in the same run (bench/web_bench.js): the
# download (gzip), navigation to the first frame, and a battle's frames.
# Arguments go to the bench: --frames N (default 3600), --runs N (3).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/web_build.sh build-web >/dev/null
exec node bench/web_bench.js build-web "$@"
