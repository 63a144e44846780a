#!/bin/sh
# Configures and builds QX into build/ (or the folder given as $QX_BUILD_DIR).
#
#   scripts/build.sh [CONFIGURE OPTIONS] [-- BUILD OPTIONS]
#
# Options before "--" go to the configure step (-DQX_BUILD_TESTS=ON), those after it to the build step
# (-j8, --target qx). $QX_BUILD_OPTIONS adds build options too, for scripts that hand their own
# arguments to the configure step (scripts/test.sh). Without build options the build uses every core.
set -eu
cd "$(dirname "$0")/.."
BUILD_DIR="${QX_BUILD_DIR:-build}"

# One argument as a single-quoted word for eval.
quote() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }

configure_options=""
build_options=""
after_separator=false
for argument in "$@"; do
  if [ "$after_separator" = false ] && [ "$argument" = "--" ]; then
    after_separator=true
  elif [ "$after_separator" = true ]; then
    build_options="$build_options $(quote "$argument")"
  else
    configure_options="$configure_options $(quote "$argument")"
  fi
done
if [ -z "$build_options" ] && [ -z "${QX_BUILD_OPTIONS:-}" ]; then
  build_options="--parallel"
fi

eval "cmake -S . -B \"\$BUILD_DIR\" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $configure_options"
# shellcheck disable=SC2086
eval "cmake --build \"\$BUILD_DIR\" ${QX_BUILD_OPTIONS:-} $build_options"
