#!/usr/bin/env bash
# Start-up time (process start to first frame on screen), key-press-to-frame time and resident
# memory of the application, under a virtual X display, as the median of several runs.
# Usage: bench/app/startup.sh [builddir] [runs]
set -euo pipefail
build=${1:-build/release}
runs=${2:-9}
probe="$build/bench/app/radix_startup_probe"
if [ ! -x "$probe" ]; then
  echo "The probe is not built in $build (cmake --build $build --target radix_startup_probe)." >&2
  exit 1
fi
if [ -z "${RADIX_BENCH_DISPLAY:-}" ]; then
  command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (apt-get install xvfb xauth)." >&2; exit 1; }
  RADIX_BENCH_DISPLAY=1 exec xvfb-run -a -s '-screen 0 1280x900x24' "$0" "$build" "$runs"
fi

one_run() {
  local start out frame
  start=$(date +%s%N)
  out=$("$probe" 2>/dev/null)
  frame=$(awk '/^first_frame_realtime_ns/ {print $2}' <<<"$out")
  echo "$(( (frame - start) / 1000 )) $(awk '/^rss_kb/ {print $2}' <<<"$out") $(awk '/^key_to_frame_ms/ {print $3, $5}' <<<"$out")"
}
results=$(for _ in $(seq "$runs"); do one_run; done)
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
start_us=$(awk '{print $1}' <<<"$results" | median)
rss=$(awk '{print $2}' <<<"$results" | median)
key=$(awk '{print $3}' <<<"$results" | median)
worst=$(awk '{print $4}' <<<"$results" | sort -n | tail -1)
printf 'start to first frame: %d.%03d ms (median of %d runs)\n' $((start_us / 1000)) $((start_us % 1000)) "$runs"
printf 'resident memory:      %d.%d MB\n' $((rss / 1024)) $(((rss % 1024) * 10 / 1024))
printf 'key press to frame:   %s ms median, %s ms worst\n' "$key" "$worst"
