#!/usr/bin/env bash
# Instructions from process start to the first frame, of the calculator and of the empty Qt Quick
# Controls window (radix_floor_probe), under callgrind and a virtual X display: unlike a clock, the
# count is the same from run to run and whatever else loads the machine, so a change of a few
# percent in what is made before the first frame shows.
# Usage: bench/app/instructions.sh [builddir] [callgrind output folder]
# Prints, for each window, the instructions of its gui thread up to the first frame, of the QML
# type loader's thread (all of its work, which before the first frame is all of it: nothing else is
# loaded until a page is turned) and of both. The profiles are kept in the output folder (a
# temporary one unless told), for callgrind_annotate: radix.1-01 and floor.1-01 are the gui threads to
# the first frame.
set -euo pipefail
build=${1:-build/release}
out=${2:-}
source "$(dirname "$0")/probe-display.sh"
require_probe "$build" startup
radix=$probe
require_probe "$build" floor
floor=$probe
command -v valgrind >/dev/null || { echo "valgrind is missing (apt-get install valgrind)." >&2; exit 1; }
if [ -z "$out" ]; then
  out=$(mktemp -d)
else
  mkdir -p "$out"
fi
ensure_display

# Instructions in a callgrind profile.
totals() { awk '/^totals:/ {print $2}' "$1"; }

# One window under callgrind: "gui loader" instructions.
count() {
  local name=$1 probe=$2 gui loader=0 file
  rm -f "$out/$name".*
  valgrind --tool=callgrind --separate-threads=yes --dump-before='QQuickWindow::frameSwapped()' \
    --callgrind-out-file="$out/$name" "$probe" >/dev/null 2>"$out/$name.log" || true
  [ -f "$out/$name.1-01" ] || { echo "$probe drew no frame under callgrind (see $out/$name.log)." >&2; exit 1; }
  gui=$(totals "$out/$name.1-01")
  # The type loader's thread is the one whose profile holds the type loader's functions.
  for file in "$out/$name"-[0-9]*; do
    if grep -q 'QQmlTypeLoader::setCachedUnit\|QQmlTypeLoader::loadThread' "$file"; then
      loader=$((loader + $(totals "$file")))
    fi
  done
  echo "$gui $loader"
}

read -r r_gui r_loader <<<"$(count radix "$radix")"
read -r f_gui f_loader <<<"$(count floor "$floor")"
mega() { awk -v n="$1" 'BEGIN {printf "%.1fM", n / 1e6}'; }
row() { printf '%-36s %10s %14s %10s\n' "$@"; }
row 'instructions to the first frame' 'radix' 'empty window' 'ratio'
for what in gui loader both; do
  case $what in
    gui) r=$r_gui f=$f_gui label='gui thread' ;;
    loader) r=$r_loader f=$f_loader label='QML type loader thread' ;;
    both) r=$((r_gui + r_loader)) f=$((f_gui + f_loader)) label='both' ;;
  esac
  row "$label" "$(mega "$r")" "$(mega "$f")" "$(awk -v a="$r" -v b="$f" 'BEGIN {printf "%.2f", a / b}')"
done
echo "profiles: $out (callgrind_annotate --inclusive=yes $out/radix.1-01)"
