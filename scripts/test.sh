#!/bin/sh
# Installs what is missing, builds QX with its tests and runs them.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DQX_BUILD_TESTS=ON "$@"
ctest --test-dir "${QX_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 300
