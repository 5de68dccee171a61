#!/usr/bin/env bash
# Runs every fuzz target of a build tree for a fixed time each, starting from the seed corpora in
# fuzz/corpus/<name>. New inputs go to a scratch corpus under the build tree, so the seeds in the
# repository stay small. Fails on the first target that finds a crash, leak or hang.
set -euo pipefail
build=${1:-build/fuzz}
seconds=${2:-30}
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
for target in $(find "$build/fuzz" -maxdepth 1 -type f -executable -name 'fuzz_*' | sort); do
  name=$(basename "$target")
  seeds="$root/fuzz/corpus/${name#fuzz_}"
  work="$build/corpus/${name#fuzz_}"
  artifacts="$build/artifacts/${name#fuzz_}/"
  mkdir -p "$work" "$artifacts"
  echo "== $name for ${seconds}s"
  if ! "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
      -print_final_stats=1 -artifact_prefix="$artifacts" "$work" "$seeds" 2>"$build/$name.log"; then
    tail -60 "$build/$name.log"
    echo "$name FAILED; see $artifacts"
    status=1
  else
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|#[0-9]+ +DONE)' "$build/$name.log" || true
  fi
done
exit $status
