#!/usr/bin/env bash
# The text converter page with large texts, under a virtual X display: paste-to-frame and
# key-to-frame times, idle CPU with the focus in each box and on every page, and resident memory
# before, with and after the text (default: a 1 MB and a 10 MB paste).
# Usage: bench/app/long-text.sh [builddir] [kilobytes,...]
# RADIX_PROBE_LINES=0 pastes one paragraph instead of lines.
set -euo pipefail
build=${1:-build/release}
kb=${2:-1000,10000}
probe="$build/bench/app/radix_text_probe"
if [ ! -x "$probe" ]; then
  echo "The probe is not built in $build (cmake --build $build --target radix_text_probe)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
  exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$build" "$kb"
fi
RADIX_PROBE_KB="$kb" "$probe" 2>/dev/null
