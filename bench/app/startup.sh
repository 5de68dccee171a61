#!/usr/bin/env bash
# Start-up time (process start to first frame on screen), key-press-to-frame time and resident
# memory of the application, under a virtual X display, as the median of several runs.
# Usage: bench/app/startup.sh [--backend NAME] [--phases] [builddir] [runs]
#        bench/app/startup.sh --side-by-side [--backend NAME] [--phases] [builddir] [runs]
# --side-by-side runs the calculator and the empty Qt Quick Controls window (radix_floor_probe, as
# it starts by default and with update requests answered at once) in turn, 16 runs each unless
# told, and prints their medians side by side: whatever else loads the machine loads them all.
# The still window is that empty window with a still picture over all of it (radix_floor_probe
# --still), drawn once into a texture under a GPU API and drawn without a depth buffer and idle
# time, as the calculator draws its still parts: a GPU API draws every pixel of the window for every
# frame, and this is what a window full of content costs a key press at the least.
# The full window is that empty window with as many still things on show as the calculator's boxes
# page (radix_floor_probe --full), with no idle time, as the calculator starts: the software scene
# graph looks at every node of the window for each frame, however little of it a key repaints.
# The full window with selectable text is that window with the typed number in a read-only text the
# user can select (radix_floor_probe --full --selectable), as the calculator's boxes show numbers.
# The empty Qt Widgets window (radix_widgets_floor_probe, built by the benchmarks target) runs in
# the same turns when it is built.
# --backend draws every window with the scene graph's software renderer (software, the default,
# as the calculator starts) or through a GPU API as QSG_RHI_BACKEND names it (opengl, vulkan);
# the graphics API each window did draw with is printed beside the figures.
# --phases also prints, for the Qt Quick windows, the median time from a key press to each stage of
# the frame that shows it (see QuickFramePhases.h): the key handled, the frame asked for, the items
# laid out, the scene graph synchronized, its draw calls recorded, the frame swapped (on the thread
# that drew it), the frame on screen (as the window's gui thread learns of it).
set -euo pipefail
side=0
backend=software
phases=0
while [ $# -gt 0 ]; do
  case "$1" in
    --side-by-side) side=1; shift ;;
    --backend) backend=${2:?--backend needs a name: software, opengl, vulkan}; shift 2 ;;
    --phases) phases=1; shift ;;
    *) break ;;
  esac
done
build=${1:-build/release}
runs=${2:-$((side ? 16 : 9))}
unset QT_QUICK_BACKEND
if [ "$backend" = software ]; then unset QSG_RHI_BACKEND; else export QSG_RHI_BACKEND=$backend; fi
((phases)) && export RADIX_PROBE_PHASES=1
source "$(dirname "$0")/probe-display.sh"
require_probe "$build" startup
radix=$probe
if ((side)); then
  require_probe "$build" floor
  floor=$probe
  widgets="$build/bench/app/radix_widgets_floor_probe"
  [ -x "$widgets" ] || widgets=""
fi
ensure_display

# One run of a probe: start-up µs, resident kB, key-to-frame median and worst ms, graphics API, and
# the medians of the frame's stages in ms (delivered, begun, handled, synced, recorded, swapped, shown;
# "-" where not told).
one_run() {
  local start out frame
  start=$(date +%s%N)
  out=$("$@" 2>/dev/null) || true
  frame=$(awk '/^first_frame_realtime_ns/ {print $2}' <<<"$out")
  [ -n "$frame" ] || { echo "$1 did not draw a frame." >&2; exit 1; }
  echo "$(((frame - start) / 1000)) $(awk '/^rss_kb/ {print $2}' <<<"$out") $(awk '/^key_to_frame_ms/ {print $3, $5}' <<<"$out")" \
    "$(awk '/^graphics_api/ {print $2}' <<<"$out")" \
    "$(awk '/^frame_phases_ms/ {p = $13 " " $15 " " $3 " " $5 " " $7 " " $11 " " $9} END {print (p == "" ? "- - - - - - -" : p)}' <<<"$out")"
}
# The graphics APIs the runs drew with, each once ("opengl", or "opengl software" if one fell back).
apis() { awk '{print $5}' <<<"$1" | sort -u | tr '\n' ' ' | sed 's/ $//'; }
median() { sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}'; }
# The medians over a probe's runs of its frame stages: "delivered begun handled synced recorded swapped
# shown" in ms.
stages() {
  local column out=""
  for column in 6 7 8 9 10 11 12; do
    if awk -v c=$column '$c == "-" {found = 1} END {exit !found}' <<<"$1"; then out+="- "; continue; fi
    out+="$(awk -v c=$column '{print $c}' <<<"$1" | median) "
  done
  echo "${out% }"
}
# The medians of one probe's runs: start ms, memory MB, key median ms, key worst ms.
summary() {
  local start_us rss key worst
  start_us=$(awk '{print $1}' <<<"$1" | median)
  rss=$(awk '{print $2}' <<<"$1" | median)
  key=$(awk '{print $3}' <<<"$1" | median)
  worst=$(awk '{print $4}' <<<"$1" | sort -n | tail -1)
  printf '%d.%03d %d.%d %s %s\n' $((start_us / 1000)) $((start_us % 1000)) $((rss / 1024)) \
    $(((rss % 1024) * 10 / 1024)) "$key" "$worst"
}

if ((!side)); then
  results=$(for _ in $(seq "$runs"); do one_run "$radix"; done)
  read -r start rss key worst <<<"$(summary "$results")"
  printf 'graphics API:         %s (asked for %s)\n' "$(apis "$results")" "$backend"
  printf 'start to first frame: %s ms (median of %d runs)\n' "$start" "$runs"
  printf 'resident memory:      %s MB\n' "$rss"
  printf 'key press to frame:   %s ms median, %s ms worst\n' "$key" "$worst"
  ((!phases)) || printf 'frame stages (ms):    %s (key handled, frame begun, laid out, synchronized, recorded, swapped, on screen)\n' "$(stages "$results")"
  exit 0
fi

radix_runs=""
floor_runs=""
prompt_runs=""
still_runs=""
full_runs=""
text_runs=""
widgets_runs=""
for _ in $(seq "$runs"); do
  radix_runs+=$(one_run "$radix")$'\n'
  floor_runs+=$(one_run "$floor")$'\n'
  prompt_runs+=$(QT_QPA_UPDATE_IDLE_TIME=0 one_run "$floor")$'\n'
  still_runs+=$(QT_QPA_UPDATE_IDLE_TIME=0 QSG_NO_DEPTH_BUFFER=1 one_run "$floor" --still)$'\n'
  full_runs+=$(QT_QPA_UPDATE_IDLE_TIME=0 QSG_NO_DEPTH_BUFFER=1 one_run "$floor" --full)$'\n'
  text_runs+=$(QT_QPA_UPDATE_IDLE_TIME=0 QSG_NO_DEPTH_BUFFER=1 one_run "$floor" --full --selectable)$'\n'
  [ -z "$widgets" ] || widgets_runs+=$(one_run "$widgets")$'\n'
done
read -r r_start r_rss r_key r_worst <<<"$(summary "${radix_runs%$'\n'}")"
read -r f_start f_rss f_key f_worst <<<"$(summary "${floor_runs%$'\n'}")"
read -r p_start p_rss p_key p_worst <<<"$(summary "${prompt_runs%$'\n'}")"
read -r s_start s_rss s_key s_worst <<<"$(summary "${still_runs%$'\n'}")"
read -r u_start u_rss u_key u_worst <<<"$(summary "${full_runs%$'\n'}")"
read -r t_start t_rss t_key t_worst <<<"$(summary "${text_runs%$'\n'}")"
w_start='-' w_rss='-' w_key='-' w_worst='-'
[ -z "$widgets" ] || read -r w_start w_rss w_key w_worst <<<"$(summary "${widgets_runs%$'\n'}")"
printf 'medians of %d interleaved runs each (key press to frame: %s presses a run), asked for %s\n' "$runs" "${RADIX_PROBE_PRESSES:-40}" "$backend"
row() { printf '%-34s %10s %14s %14s %14s %14s %14s %14s %8s\n' "$@"; }
row '' 'radix' 'empty window' 'empty window,' 'still window' 'full window' 'full window,' 'empty Widgets' 'goal'
row '' '' '' 'no idle time' '' '' 'selectable' 'window' ''
row 'graphics API' "$(apis "$radix_runs")" "$(apis "$floor_runs")" "$(apis "$prompt_runs")" \
  "$(apis "$still_runs")" "$(apis "$full_runs")" "$(apis "$text_runs")" \
  "$([ -z "$widgets" ] && echo - || apis "$widgets_runs")" ''
row 'start to first frame (ms)' "$r_start" "$f_start" "$p_start" "$s_start" "$u_start" "$t_start" "$w_start" '95'
row 'resident memory (MB)' "$r_rss" "$f_rss" "$p_rss" "$s_rss" "$u_rss" "$t_rss" "$w_rss" '50'
row 'key press to frame, median (ms)' "$r_key" "$f_key" "$p_key" "$s_key" "$u_key" "$t_key" "$w_key" '1'
row 'key press to frame, worst (ms)' "$r_worst" "$f_worst" "$p_worst" "$s_worst" "$u_worst" "$t_worst" "$w_worst" ''
# What a busy machine moves less than the figures themselves: the calculator beside its floors.
printf 'calculator beside its floors: start %s times the empty window, memory %s MB over it, key %s times the empty window with no idle time and %s times the full window with a selectable number\n' \
  "$(awk -v a="$r_start" -v b="$f_start" 'BEGIN {printf "%.2f", a / b}')" \
  "$(awk -v a="$r_rss" -v b="$f_rss" 'BEGIN {printf "%.1f", a - b}')" \
  "$(awk -v a="$r_key" -v b="$p_key" 'BEGIN {printf "%.2f", a / b}')" \
  "$(awk -v a="$r_key" -v b="$t_key" 'BEGIN {printf "%.2f", a / b}')"
[ -n "$widgets" ] || echo "(the empty Widgets window is not built: cmake --build $build --target radix_widgets_floor_probe)"
if ((phases)); then
  printf '%-34s\n' 'frame stages after a key (ms)'
  i=0
  for name in 'key handled' 'frame begun' 'items laid out' 'synchronized' 'draw calls recorded' 'swapped' \
    'on screen'; do
    i=$((i + 1))
    printf '  %-32s %10s %14s %14s %14s %14s %14s\n' "$name" "$(stages "${radix_runs%$'\n'}" | cut -d' ' -f$i)" \
      "$(stages "${floor_runs%$'\n'}" | cut -d' ' -f$i)" "$(stages "${prompt_runs%$'\n'}" | cut -d' ' -f$i)" \
      "$(stages "${still_runs%$'\n'}" | cut -d' ' -f$i)" "$(stages "${full_runs%$'\n'}" | cut -d' ' -f$i)" \
      "$(stages "${text_runs%$'\n'}" | cut -d' ' -f$i)"
  done
fi
