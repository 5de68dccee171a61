#!/usr/bin/env bash
# Renders the application icon's SVG into the PNGs of the hicolor sizes under data/icons/hicolor/.
# The PNGs are kept in the repository, so that building needs no SVG renderer; run this after
# changing the SVG (it needs rsvg-convert, from librsvg2-bin).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
icons="$here/data/icons"
id=org.radixcalc.Radix
for size in 16 22 24 32 48 64 128 256 512; do
  mkdir -p "$icons/hicolor/${size}x${size}/apps"
  rsvg-convert -w "$size" -h "$size" "$icons/$id.svg" -o "$icons/hicolor/${size}x${size}/apps/$id.png"
done
