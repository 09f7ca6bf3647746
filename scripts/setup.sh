#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Fast when everything is present: apt is only touched for missing packages.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools
  libsdl2-mixer-dev libjack-jackd2-dev
  libxrandr-dev
  xvfb xauth x11-xserver-utils xdotool imagemagick
  xserver-xorg-core xserver-xorg-video-dummy
  libbenchmark-dev libgtest-dev
  lame fonts-dejavu-core fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
