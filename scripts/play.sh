#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/setup.sh play
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr
cmake --build build -j "$(nproc)"

if [[ ! -x build/bin/tavelo ]]; then
  echo "play: everything is built, but the game window is not built yet."
  exit 0
fi
exec build/bin/tavelo "$@"
