#!/usr/bin/env bash
# The text converter page with large texts, under a virtual X display: paste-to-frame and
# key-to-frame times, idle CPU with the focus in each box and on every page, and resident memory
# before, with and after the text (default: a 1 MB and a 10 MB paste).
# Usage: bench/app/long-text.sh [builddir] [kilobytes,...]
# RADIX_PROBE_LINES=0 pastes one paragraph instead of lines.
set -euo pipefail
build=${1:-build/release}
kb=${2:-1000,10000}
source "$(dirname "$0")/probe-display.sh"
require_probe "$build" text
ensure_display
RADIX_PROBE_KB="$kb" "$probe" 2>/dev/null
