#!/bin/sh
# Configures and builds QX into build/ (or the folder given as $QX_BUILD_DIR).
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${QX_BUILD_DIR:-build}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD_DIR" --parallel
