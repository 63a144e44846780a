#!/bin/sh
# Installs what is missing, builds QX with its tests and runs them.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
./scripts/build.sh -DQX_BUILD_TESTS=ON "$@"
# The sanitizer build plays its 50-sub-level soak in about four minutes.
ctest --test-dir "${QX_BUILD_DIR:-build}" --output-on-failure --parallel "$(nproc)" --timeout 900
