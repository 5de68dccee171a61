#!/usr/bin/env bash
# Key-press-to-frame time with a long expression in the expression box (default 100 KB), for keys
# typed into the expression and digits keyed into the box it refers to, under a virtual X display.
# Usage: bench/app/long-expression.sh [builddir] [kilobytes]
set -euo pipefail
build=${1:-build/release}
kb=${2:-100}
source "$(dirname "$0")/probe-display.sh"
require_probe "$build" expression
ensure_display
RADIX_PROBE_KB="$kb" "$probe" 2>/dev/null
