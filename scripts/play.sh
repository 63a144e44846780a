#!/bin/sh
# Installs what is missing, builds QX and starts the game. Extra arguments go to qx.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF
if [ "$#" -eq 0 ]; then
  # Until the window is in, the game runs headless by default.
  set -- --headless --frames 600
fi
exec "${QX_BUILD_DIR:-build}/qx" "$@"
