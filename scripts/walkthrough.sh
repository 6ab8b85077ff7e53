#!/usr/bin/env bash
# Builds the library and runs the walkthrough example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset dev -DBRANNOX_BUILD_TESTS=OFF >/dev/null
cmake --build --preset dev --target walkthrough
# The package's root (the library's dictionary files), then the
# application's (the dictionary file of the walkthrough's own classes).
ZEMInstallPath="$PWD/build/dev;$PWD/build/dev/walkthrough" ./build/dev/bin/walkthrough
