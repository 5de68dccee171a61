#!/usr/bin/env bash
# Starts the radix application from a build tree.
set -euo pipefail
build=${1:-build/release}
app="$build/app/radix"
if [ ! -x "$app" ]; then
  echo "The application is not built in $build (no $app)." >&2
  exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "No display found. Run it under a virtual display, for example:" >&2
  echo "  xvfb-run -a -s '-screen 0 1280x900x24' $app" >&2
  echo "or set QT_QPA_PLATFORM (offscreen, vnc, ...)." >&2
  exit 1
fi
exec "$app"
