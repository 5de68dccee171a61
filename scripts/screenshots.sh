#!/usr/bin/env bash
# Saves a picture of each of the application's five pages into <builddir>/screenshots/, at the
# smallest window (296x520), a comfortable one (440x760) and a wide one (1000x700).
# Usage: scripts/screenshots.sh [builddir]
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
ls "$out"/page*.png
