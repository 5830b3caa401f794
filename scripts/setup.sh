#!/usr/bin/env bash
# Installs the Debian packages the game needs (when missing; clang-14 and its
# runtime libraries libclang-rt-14-dev serve the fuzz targets) and configures
# the build folder given as $1 (default: build) with any extra CMake options.
#   scripts/setup.sh [--arm64] [BUILD_DIR] [CMAKE_OPTIONS...]
# --arm64 also installs the cross compilers for Linux on ARM64, the arm64
# builds of our libraries and the user-mode emulator, and configures with
# cmake/toolchains/aarch64-linux-gnu.cmake (tests then run under emulation).
set -euo pipefail
cd "$(dirname "$0")/.."

arm64=0
if [ "${1:-}" = "--arm64" ]; then
  arm64=1
  shift
fi

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev
  libsdl2-mixer-dev libbox2d-dev libcurl4-openssl-dev nlohmann-json3-dev libgtest-dev libbenchmark-dev
  xvfb xauth imagemagick clang-14 libclang-rt-14-dev)

sudo_cmd=""
[ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
apt_updated=0
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  if [ "$apt_updated" = 0 ]; then
    $sudo_cmd apt-get update -qq
    apt_updated=1
  fi
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >/dev/null
}
install_missing "${packages[@]}"

if [ "$arm64" = 1 ]; then
  if ! dpkg --print-foreign-architectures | grep -qx arm64; then
    $sudo_cmd dpkg --add-architecture arm64
    apt_updated=0
  fi
  # The arm64 development packages are Multi-Arch: same, so each must be the
  # same version as its amd64 twin; apt upgrades the amd64 ones where needed.
  # SDL2_mixer's FluidSynth takes either JACK: the arm64 one must be the
  # flavour already installed for amd64, as the two conflict across
  # architectures.
  jack=libjack-dev
  dpkg-query -W -f='${Status}' libjack-jackd2-dev 2>/dev/null | grep -q "install ok installed" && jack=libjack-jackd2-dev
  arm64_packages=(crossbuild-essential-arm64 qemu-user-static)
  for p in libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libbox2d-dev libcurl4-openssl-dev \
    libgtest-dev "$jack"; do
    arm64_packages+=("$p:arm64")
  done
  install_missing "${arm64_packages[@]}"
fi

build="${1:-build}"
shift || true
options=()
[ "$arm64" = 1 ] && options+=(-DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/toolchains/aarch64-linux-gnu.cmake")
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${options[@]}" "$@" >/dev/null
