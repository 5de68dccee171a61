#!/usr/bin/env bash
# Runs every benchmark executable of a build tree.
set -euo pipefail
build=${1:-build/release}
for b in $(find "$build/bench" -maxdepth 3 -type f -executable -name 'bench_*' | sort); do
  echo "== $(basename "$b")"
  "$b" --benchmark_min_time=0.2
done
