#!/usr/bin/env bash
# How often the window lays its texts out and how many fonts it matches before its first frame, under
# a virtual X display: the calculator starts with radix_layout_count loaded (see LayoutCount.cpp) and
# quits once its first frame is on screen. Prints the totals, then the texts laid out most often.
# Usage: bench/app/text-layouts.sh [builddir] [texts shown]
set -euo pipefail
build=${1:-build/release}
shown=${2:-12}
counter="$build/bench/app/libradix_layout_count.so"
if [ ! -f "$counter" ]; then
  echo "The layout counter is not built in $build (cmake --build $build --target radix_layout_count)." >&2
  exit 1
fi
counter=$(cd "$(dirname "$counter")" && pwd)/$(basename "$counter")
source "$(dirname "$0")/probe-display.sh"
ensure_display
out=$(LD_PRELOAD="$counter" "$build/app/radix" --quit-after-first-frame 2>&1 >/dev/null) || true
grep -q '^text_layouts ' <<<"$out" || { echo "The calculator did not report its layouts." >&2; exit 1; }
printf 'text layouts before the first frame:  %s\n' "$(awk '/^text_layouts / {print $2}' <<<"$out")"
printf 'distinct texts laid out:              %s\n' "$(awk '/^texts_laid_out / {print $2}' <<<"$out")"
printf 'fonts matched (engines and aliases):  %s\n' "$(awk '/^font_matches / {print $2}' <<<"$out")"
echo "laid out most often:"
grep '^layouts_of ' <<<"$out" | head -n "$shown" | sed 's/^layouts_of /  /'
