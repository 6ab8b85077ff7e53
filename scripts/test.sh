#!/usr/bin/env bash
# Builds and runs every test: plain, then under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds a consumer against the installed
# package.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== plain build and tests"
cmake --preset dev -DBRANNOX_BUILD_TESTS=ON -DBRANNOX_BUILD_BENCH=ON
cmake --build --preset dev -j "$jobs"
ctest --preset dev -j "$jobs"

echo "== sanitized build and tests"
cmake --preset asan
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

echo "== installed package and a consumer"
prefix="$PWD/build/install"
rm -rf "$prefix" build/consumer
cmake --install build/dev --prefix "$prefix" >/dev/null
cmake -S tests/consumer -B build/consumer -G Ninja -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
cmake --build build/consumer
# The consumer records the versioned names (SONAME lib<name>.so.<major>).
major=$(sed -n 's/^project(Brannox VERSION \([0-9]*\)\..*/\1/p' CMakeLists.txt)
needed=$(readelf -d build/consumer/consumer | grep "(NEEDED)")
if ! grep -q "\[libBrannox\.so\.$major\]" <<<"$needed" ||
   grep -Eq "\[lib(Brannox|Sorbek|Ostrel|Plindor|Vantrim|Druvel)\.so\]" <<<"$needed"; then
  echo "the consumer does not link the versioned libraries (lib<name>.so.$major):" >&2
  echo "$needed" >&2
  exit 1
fi
ZEMInstallPath="$prefix" ./build/consumer/consumer
