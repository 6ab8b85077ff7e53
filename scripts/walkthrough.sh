#!/usr/bin/env bash
# Builds the library and runs the walkthrough example.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
# A build tree of its own, without the test suites, so that the dev tree
# (and the test binaries in it) stays as the test command configured it.
tree=build/walkthrough
cmake -S . -B "$tree" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBRANNOX_BUILD_TESTS=OFF >/dev/null
cmake --build "$tree" --target walkthrough
# The package's root (the library's dictionary files), then the
# application's (the dictionary file of the walkthrough's own classes).
ZEMInstallPath="$PWD/$tree;$PWD/$tree/walkthrough" "./$tree/bin/walkthrough"
