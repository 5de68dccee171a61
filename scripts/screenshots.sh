#!/usr/bin/env bash
# Saves a picture of each of the application's five pages into <builddir>/screenshots/, at the
# smallest window (296x520), a comfortable one (440x760) and two wide ones (1024x768, 1920x1080), in
# light and (under dark/) dark colours; and of the Copy as menus, the byte order, the float view, the
# carry flags, an operator's hint and a bit field (440x760).
# With --readme it also refreshes the pictures the README shows (docs/screenshots/).
# Usage: scripts/screenshots.sh [builddir] [--readme]
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")/.." && pwd)
runner="$build/tests/app/app_gui_tests"
if [ ! -x "$runner" ]; then
  echo "The GUI test runner is not built in $build (no $runner)." >&2
  exit 1
fi
out="$build/screenshots"
mkdir -p "$out"
RADIX_SCREENSHOT_DIR=$(cd "$out" && pwd) QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$runner" -input "$here/tests/app/screenshots.qml" >/dev/null
# The same pages on a dark desktop.
mkdir -p "$out/dark"
RADIX_TEST_DARK=1 RADIX_SCREENSHOT_DIR=$(cd "$out/dark" && pwd) QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
  "$runner" -input "$here/tests/app/screenshots.qml" >/dev/null
ls "$out"/page*.png "$out"/dark/page*.png
if [ "${2:-}" = --readme ]; then
  mkdir -p "$here/docs/screenshots"
  for p in 0 1 2 3 4; do cp "$out/page$p-440x760.png" "$here/docs/screenshots/page$p.png"; done
  cp "$out/dark/page0-440x760.png" "$here/docs/screenshots/page0-dark.png"
  cp "$out/page0-296x520.png" "$here/docs/screenshots/page0-small.png"
  for shot in copyas-box copyas-result bytes float flags operator-hint bitfield; do cp "$out/$shot-440x760.png" "$here/docs/screenshots/$shot.png"; done
  cp "$out/dark/float-440x760.png" "$here/docs/screenshots/float-dark.png"
  # The wide layouts: boxes beside the keypad, all 64 bits, the results in a grid beside the guide.
  for p in 0 1; do cp "$out/page$p-1920x1080.png" "$here/docs/screenshots/page$p-wide.png"; done
  cp "$out/page3-1024x768.png" "$here/docs/screenshots/page3-wide.png"
  cp "$out/dark/page4-1024x768.png" "$here/docs/screenshots/page4-wide-dark.png"
fi
