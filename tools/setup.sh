#!/usr/bin/env bash
# Installs what the build needs on a Debian machine, only when it is missing.
set -euo pipefail
packages=(build-essential cmake ninja-build ccache pkg-config python3
  libbullet-dev libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  nlohmann-json3-dev libcurl4-openssl-dev libtweeny-dev libstb-dev
  libnotify-dev libcpp-httplib-dev
  libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core libimgui-dev
  xvfb xauth mesa-utils libgl1-mesa-dri libegl-mesa0 xdotool
  clang libclang-rt-14-dev
  python3-distributed)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  # Progress goes to stderr: stdout belongs to the game (./run --help).
  exec 1>&2
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq || true
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
