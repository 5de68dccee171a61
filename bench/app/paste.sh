#!/usr/bin/env bash
# How long the window stays frozen after a paste into each control that takes text, for texts of
# 0.1, 1, 10 and 100 million characters, under a virtual X display: one run of the probe per control
# and size, so that a crash or a freeze is reported for that paste alone.
# Usage: bench/app/paste.sh [builddir] [controls] [sizes in MB]
#   controls: comma-separated, of box,expression,var_name,var_value,text,bytes (default all)
#   sizes: comma-separated millions of characters (default 0.1,1,10,100)
# RADIX_PROBE_FREEZE_S (default 60): how long a paste may take before it counts as a freeze. A crash
# is run again under gdb, when there is one, for its backtrace on standard error.
set -euo pipefail
build=${1:-build/release}
controls=${2:-box,expression,var_name,var_value,text,bytes}
sizes=${3:-0.1,1,10,100}
source "$(dirname "$0")/probe-display.sh"
require_probe "$build" paste
ensure_display

# The goals: a 1 MB paste on screen within 100 ms, a 10 MB one within 1 s (a smaller one as fast
# as 1 MB); no paste of any size may crash or freeze the window.
goal() {
  case $1 in
    0.*|1) echo "<= 100 ms" ;;
    10) echo "<= 1000 ms" ;;
    *) echo "answers" ;;
  esac
}

printf '%-10s %6s %12s %8s %8s %8s %8s  %-10s %s\n' control MB frozen_ms goal key_ms gap_ms rss_mb answers shows
IFS=, read -ra control_list <<<"$controls"
IFS=, read -ra size_list <<<"$sizes"
for control in "${control_list[@]}"; do
  for mb in "${size_list[@]}"; do
    status=0
    line=$(RADIX_PROBE_CONTROL="$control" RADIX_PROBE_MB="$mb" "$probe" 2>/dev/null) || status=$?
    if [ -z "$line" ]; then
      printf '%-10s %6s %12s %8s  crashed (exit status %d)\n' \
        "$control" "$mb" - "$(goal "$mb")" "$status"
      if [ "$status" -gt 128 ] && command -v gdb >/dev/null; then
        RADIX_PROBE_CONTROL="$control" RADIX_PROBE_MB="$mb" gdb -batch -ex run -ex bt "$probe" 2>&1 | grep '^#' | head -20 >&2
      fi
      continue
    fi
    # The probe's line is pairs of names and values, the last one "shows" with the rest of the line.
    awk -v goal="$(goal "$mb")" '{
      for (i = 1; i < NF; i += 2) { if ($i == "shows") break; v[$i] = $(i + 1) }
      shows = ""; for (j = i + 1; j <= NF; j++) shows = shows (j > i + 1 ? " " : "") $j
      printf "%-10s %6s %12s %8s %8s %8s %8s  %-10s %s\n", v["control"], v["mb"], v["frozen_ms"], goal,
        (v["key_ms"] == "" ? "-" : v["key_ms"]), (v["gap_ms"] == "" ? "-" : v["gap_ms"]),
        (v["rss_mb"] == "" ? "-" : v["rss_mb"]), v["answers"], shows
    }' <<<"$line"
  done
done
