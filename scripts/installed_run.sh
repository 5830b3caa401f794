#!/usr/bin/env bash
# Installs the game from a build folder (default: build) into a temporary
# prefix and runs it from there with the source tree out of reach: in a
# private mount namespace an empty file system covers the source tree (and
# the build folder), so nothing is moved and any path into them finds
# nothing. There it plays a headless battle (the simulator) and runs a
# script on the menu and on map1 that dumps the scene and takes a
# screenshot, with the data in SDL's per-user folder. Needs root, or user
# namespaces for an unprivileged user. ZUBLY_KEEP=1 keeps the temporary
# folder (named on failure) to look at.
#   scripts/installed_run.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
tree="$PWD"
build="$(cd "${1:-build}" && pwd)"
work="$(mktemp -d)"
trap '[ -n "${ZUBLY_KEEP:-}" ] || rm -rf "$work"' EXIT
case "$work/" in "$tree"/* | "$build"/*)
  echo "installed_run: the temporary folder $work lies inside the tree" >&2
  exit 1
  ;;
esac

cmake --install "$build" --prefix "$work/prefix" >/dev/null
game="$work/prefix/bin/zubly"
printf 'wait 3\ndump menu.json\nscreenshot menu.png\nquit\n' >"$work/menu.txt"
printf 'wait 6\ndump battle.json\nscreenshot battle.png\nquit\n' >"$work/battle.txt"

# Runs inside the namespace: covers the folders given, then runs the game.
cat >"$work/hidden.sh" <<'EOF'
set -eu
work="$1" tree="$2" build="$3"
mount -t tmpfs -o size=1m,mode=0755 zubly-hidden "$tree"
case "$build/" in "$tree"/*) ;; *) mount -t tmpfs -o size=1m,mode=0755 zubly-hidden "$build" ;; esac
cd "$work"
if [ -e "$tree/assets" ] || [ -e "$build/zubly" ]; then
  echo "installed_run: the source tree is still reachable" >&2
  exit 1
fi
export HOME="$work/home" XDG_DATA_HOME="$work/data" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
timeout 300 "$work/prefix/bin/zubly" --simulate map1 --battles 2 --seed 1 >sim.txt
timeout 120 "$work/prefix/bin/zubly" --headless --seed 1 --scene Scene1 --script menu.txt
timeout 120 "$work/prefix/bin/zubly" --headless --seed 1 --scene map1 --script battle.txt
EOF
namespace=(unshare --mount --propagation private)
"${namespace[@]}" true 2>/dev/null || namespace=(unshare --map-root-user --mount --propagation private)
"${namespace[@]}" sh "$work/hidden.sh" "$work" "$tree" "$build" 2>"$work/err.txt" || {
  echo "installed_run: the installed game failed:" >&2
  cat "$work/err.txt" >&2
  exit 1
}

# What the runs left: two battles and the summary, the scenes with their
# objects, pictures with art and text in them, and SDL's per-user folder.
fail() {
  echo "installed_run: $* (in $work)" >&2
  exit 1
}
[ "$(grep -c '^battle [0-9]*:' "$work/sim.txt")" = 2 ] || fail "the battles did not play: $(cat "$work/sim.txt")"
grep -q '^summary: 2 battles' "$work/sim.txt" || fail "no summary: $(cat "$work/sim.txt")"
grep -Eq '"scene": *"Scene1"' "$work/menu.json" || fail "the menu did not load"
grep -Eq '"scene": *"map1"' "$work/battle.json" || fail "map1 did not load"
grep -Eq '"name": *"hero"' "$work/battle.json" || fail "map1 has no hero"
for shot in menu battle; do
  colours="$(identify -format '%k' "$work/$shot.png")"
  [ "$colours" -gt 200 ] || fail "the $shot screenshot has only $colours colours: its art is missing"
done
[ -d "$work/data/zubly/Zubly" ] || fail "the game did not use the per-user data folder"
[ ! -e "$work/home" ] || fail "the game wrote outside the per-user data folder"
echo "installed_run: the game installed in a prefix ran with the source tree out of reach" \
  "($(tail -n 1 "$work/sim.txt" | cut -d';' -f1))"
