#!/usr/bin/env bash
# Key-press-to-frame time with a long expression in the expression box (default 100 KB), for keys
# typed into the expression and digits keyed into the box it refers to, under a virtual X display.
# Usage: bench/app/long-expression.sh [builddir] [kilobytes]
set -euo pipefail
build=${1:-build/release}
kb=${2:-100}
probe="$build/bench/app/radix_expression_probe"
if [ ! -x "$probe" ]; then
  echo "The probe is not built in $build (cmake --build $build --target radix_expression_probe)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
  exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$build" "$kb"
fi
RADIX_PROBE_KB="$kb" "$probe" 2>/dev/null
