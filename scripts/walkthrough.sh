#!/usr/bin/env bash
# Builds the library and runs the walkthrough example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev -DBRANNOX_BUILD_TESTS=OFF >/dev/null
cmake --build --preset dev --target walkthrough
ZEMInstallPath="$PWD/build/dev" ./build/dev/bin/walkthrough
