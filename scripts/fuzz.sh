#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while
# (FUZZ_SECONDS, 30 by default), each from a corpus folder of its own under
# build/fuzz/corpus/, seeded from fuzz/corpus/ where a target has seeds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
if ! command -v clang++ >/dev/null; then
  if [ "$(id -u)" -eq 0 ]; then apt-get install -y -qq clang; else echo "Install clang first: sudo apt-get install -y clang" >&2; exit 1; fi
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
seconds=${FUZZ_SECONDS:-30}
for target in build/fuzz/bin/*Fuzz; do
  name=$(basename "$target")
  mkdir -p "build/fuzz/corpus/$name"
  echo "== $name for ${seconds}s"
  # The seeds kept in fuzz/corpus/<name> are read beside the working corpus.
  seeds=()
  [ -d "fuzz/corpus/$name" ] && seeds=("fuzz/corpus/$name")
  "$target" -max_total_time="$seconds" -print_final_stats=1 "build/fuzz/corpus/$name" "${seeds[@]}"
done
