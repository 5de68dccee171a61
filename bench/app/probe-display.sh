# Sourced by the window probes' scripts: `require_probe BUILD NAME` sets $probe to BUILD's
# radix_NAME_probe or stops with how to build it; `ensure_display` starts a virtual X display when
# there is none (Xvfb picks a free one itself and writes its number once it accepts clients) and
# stops it when the script exits, and keeps any window from starting a session bus (no_bus_started).
require_probe() {
  probe="$1/bench/app/radix_$2_probe"
  if [ ! -x "$probe" ]; then
    echo "The probe is not built in $1 (cmake --build $1 --target radix_$2_probe)." >&2
    exit 1
  fi
}

# With no session bus (none named, no socket of the user's in the runtime folder) the calculator
# keeps libdbus from starting one (App::KeepDBusFromStartingABus), and every window a script starts
# is given the same: a floor would otherwise wait for a bus to be started as it starts.
no_bus_started() {
  [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || return 0
  [ -n "${XDG_RUNTIME_DIR:-}" ] && [ -S "$XDG_RUNTIME_DIR/bus" ] && [ -O "$XDG_RUNTIME_DIR/bus" ] && return 0
  export DBUS_SESSION_BUS_ADDRESS=disabled:
}

ensure_display() {
  no_bus_started
  [ -z "${DISPLAY:-}" ] || return 0
  command -v Xvfb >/dev/null || { echo "Xvfb is missing (apt-get install xvfb)." >&2; exit 1; }
  displayfile=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x900x24 -nolisten tcp 3>"$displayfile" 2>/dev/null &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null; rm -f "$displayfile"' EXIT
  for _ in $(seq 100); do [ -s "$displayfile" ] && break; sleep 0.1; done
  [ -s "$displayfile" ] || { echo "Xvfb did not start." >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$displayfile")"
}
