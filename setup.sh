#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game or runs every test.
#   ./setup.sh [game options]   build and play
#   ./setup.sh test             build and run the whole test suite
set -euo pipefail
cd "$(dirname "$0")"

packages=(
  build-essential cmake pkg-config ccache
  libsdl2-dev libcairo2-dev libpango1.0-dev libfontconfig-dev libsodium-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool fonts-dejavu-core fonts-noto-cjk fonts-noto-color-emoji python3-fonttools
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

if [ "${1:-}" = test ]; then
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
  cd build
  exec ctest --output-on-failure -j "$jobs" --timeout 300
fi
exec ./build/tarrowby "$@"
