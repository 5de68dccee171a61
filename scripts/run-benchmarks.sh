#!/usr/bin/env bash
# Runs every benchmark executable of a build tree, then prints the goals beside the figures.
set -euo pipefail
build=${1:-build/release}
results="$build/bench-results"
rm -rf "$results"
mkdir -p "$results"
for b in $(find "$build/bench" -maxdepth 3 -type f -executable -name 'bench_*' | sort); do
  name=$(basename "$b")
  echo "== $name"
  "$b" --benchmark_min_time=0.2 --benchmark_out="$results/$name.json" --benchmark_out_format=json
done
"$(dirname "$0")/bench-goals.py" "$results"/*.json
