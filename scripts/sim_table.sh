#!/usr/bin/env bash
# Prints the battle simulator's table: for every map, the three players and
# an idle hero, 200 battles each (seeds 1 to 4, 50 battles a seed).
#   scripts/sim_table.sh [ZUBLY] [BATTLES_PER_SEED]
# ZUBLY is the game to run (default build/zubly, which must be built).
# Four simulations run at once; each is single-threaded.
set -euo pipefail
cd "$(dirname "$0")/.."
zubly=${1:-build/zubly}
per_seed=${2:-50}
maps=(map1 map2 map3 map4 map5)
players=(novice average expert idle)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

run() {  # map player seed
  local flags=(--skill "$2")
  [ "$2" = idle ] && flags=(--idle)
  "$zubly" --simulate "$1" --battles "$per_seed" --seed "$3" "${flags[@]}" >"$out/$1.$2.$3" 2>/dev/null
}
export -f run
export zubly per_seed out
for m in "${maps[@]}"; do for p in "${players[@]}"; do for s in 1 2 3 4; do echo "$m $p $s"; done; done; done |
  xargs -P 4 -n 3 bash -c 'run "$@"' _

echo "| map | player | battles | wins | decided | median length | hit within 30 s | battles with a stall |"
echo "|---|---|---|---|---|---|---|---|"
for m in "${maps[@]}"; do
  for p in "${players[@]}"; do
    cat "$out/$m.$p".[1-4] | awk -v m="$m" -v p="$p" '
      /^battle/ {
        n++; if ($3 == "win") w++; if (index($0, "; stalls ")) st++; if ($3 != "open") d++; t[n] = $5 + 0
        if (index($0, "first hit after ")) { s = $0; sub(/.*first hit after /, "", s); sub(/ s.*/, "", s); if (s + 0 <= 30) h++ }
      }
      END {
        for (i = 2; i <= n; i++) { x = t[i]; for (j = i - 1; j >= 1 && t[j] > x; j--) t[j + 1] = t[j]; t[j + 1] = x }
        med = (n % 2) ? t[(n + 1) / 2] : (t[n / 2] + t[n / 2 + 1]) / 2
        printf "| %s | %s | %d | %.1f %% | %.1f %% | %.1f s | %.1f %% | %d |\n", m, p, n, 100 * w / n, 100 * d / n, med, 100 * h / n, st
      }'
  done
done
