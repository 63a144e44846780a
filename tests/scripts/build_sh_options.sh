#!/bin/sh
# scripts/build.sh hands the options before "--" to the configure step and those after it to the build
# step, each argument whole. A stand-in cmake on PATH writes down what it was given.
set -eu
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cat > "$work/cmake" <<'FAKE'
#!/bin/sh
for argument in "$@"; do printf '[%s]' "$argument"; done >> "$FAKE_LOG"
printf '\n' >> "$FAKE_LOG"
FAKE
chmod +x "$work/cmake"
export FAKE_LOG="$work/log" PATH="$work:$PATH" QX_BUILD_DIR="$work/build"

expect() {
  if [ "$(cat "$FAKE_LOG")" != "$1" ]; then
    printf 'expected:\n%s\ngot:\n%s\n' "$1" "$(cat "$FAKE_LOG")"
    exit 1
  fi
  rm -f "$FAKE_LOG"
}

sh "$source_dir/scripts/build.sh" -DQX_BUILD_TESTS=ON "-DNAME=it's two" -- -j8 --target qx
expect "[-S][.][-B][$work/build][-G][Ninja][-DCMAKE_BUILD_TYPE=RelWithDebInfo][-DQX_BUILD_TESTS=ON][-DNAME=it's two]
[--build][$work/build][-j8][--target][qx]"

sh "$source_dir/scripts/build.sh" -DQX_WERROR=ON
expect "[-S][.][-B][$work/build][-G][Ninja][-DCMAKE_BUILD_TYPE=RelWithDebInfo][-DQX_WERROR=ON]
[--build][$work/build][--parallel]"

QX_BUILD_OPTIONS=-j3 sh "$source_dir/scripts/build.sh" -DQX_WERROR=ON
expect "[-S][.][-B][$work/build][-G][Ninja][-DCMAKE_BUILD_TYPE=RelWithDebInfo][-DQX_WERROR=ON]
[--build][$work/build][-j3]"
echo "build.sh options: 3 passed, 0 failed"
