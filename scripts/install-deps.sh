#!/usr/bin/env bash
# Installs the Debian packages that building, testing and running Radix need.
# Only missing packages are installed; uses sudo when not root.
set -euo pipefail

packages=(
  cmake ninja-build g++ pkg-config make python3
  libgtest-dev libgmock-dev libbenchmark-dev libicu-dev
  qt6-base-dev qt6-declarative-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
  qml6-module-qtquick-layouts qml6-module-qtqml-workerscript qml6-module-qtquick-window
  qml6-module-qttest
  xvfb xauth
  desktop-file-utils appstream lintian bash-completion man-db bsdextrautils dpkg-dev
  # a test of the window runs it with and without a session bus (dbus-launch is in dbus-x11)
  dbus dbus-x11
)
if [ "${RADIX_FUZZ:-0}" = 1 ]; then
  packages+=(clang libclang-rt-dev)
fi
if [ "${RADIX_SOAK:-0}" = 1 ]; then
  packages+=(xdotool xclip)
fi
# the expression parsers that make bench-peers measures beside the engine
if [ "${RADIX_PEERS:-0}" = 1 ]; then
  packages+=(libmuparser-dev libqalculate-dev)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get -o DPkg::Lock::Timeout=300 update -qq
$sudo apt-get -o DPkg::Lock::Timeout=300 install -y -qq --no-install-recommends "${missing[@]}"
