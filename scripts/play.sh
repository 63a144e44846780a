#!/bin/sh
# Installs what is missing, builds QX and starts the game. Extra arguments go to qx.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF
exec "${QX_BUILD_DIR:-build}/qx" "$@"
