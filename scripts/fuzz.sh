#!/bin/sh
# Builds the libFuzzer targets with clang (libraries instrumented too) into build-fuzz/ and runs each
# for a while, one process each, over a working copy of its seed corpus in build-fuzz/corpus/.
#
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 600 seconds, every target)
#
# A finding is left as build-fuzz/findings/<target>/crash-*; add it to fuzz/corpus/<target>/ once fixed,
# so ctest replays it from then on. The per-input time-out is generous: a shared, loaded machine stalls
# the fuzzers now and then, and every input here takes milliseconds.
set -eu
cd "$(dirname "$0")/.."
seconds="${1:-600}"
[ "$#" -gt 0 ] && shift
BUILD_DIR="${QX_FUZZ_BUILD_DIR:-build-fuzz}"

if [ "$#" -eq 0 ]; then
  set -- $(for source in fuzz/*.cpp; do name=$(basename "$source" .cpp); [ "$name" = ReplayDriver ] || echo "$name"; done)
fi

CC=clang CXX=clang++ cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQX_BUILD_FUZZ=ON \
  -DQX_BUILD_TESTS=OFF -DQX_BUILD_BENCH=OFF
targets=""
for name in "$@"; do targets="$targets fuzz_$name"; done
# shellcheck disable=SC2086
cmake --build "$BUILD_DIR" --target $targets

failed=0
pids=""
for name in "$@"; do
  work="$BUILD_DIR/corpus/$name"
  findings="$BUILD_DIR/findings/$name"
  mkdir -p "$work" "$findings"
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$BUILD_DIR/fuzz/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=60 \
    -artifact_prefix="$findings/" "$work" "fuzz/corpus/$name" > "$BUILD_DIR/fuzz-$name.log" 2>&1 &
  pids="$pids $!"
done
for pid in $pids; do wait "$pid" || failed=1; done
for name in "$@"; do
  printf '%s: %s\n' "$name" "$(grep -E '^#[0-9]+.*(DONE|pulse|NEW)' "$BUILD_DIR/fuzz-$name.log" | tail -1)"
done
if [ "$failed" -ne 0 ]; then
  echo "a fuzz target found something: see $BUILD_DIR/findings/ and $BUILD_DIR/fuzz-*.log"
  exit 1
fi
echo "no findings"
