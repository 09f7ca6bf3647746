#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need.
# Fast when everything is present: apt is only touched for missing packages.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev qt6-base-dev-tools
  libsdl2-mixer-dev libjack-jackd2-dev
  libxrandr-dev
  libpng-dev zlib1g-dev libfontconfig-dev
  dbus-daemon dbus-bin
  xvfb xauth x11-xserver-utils x11-utils xdotool imagemagick openbox
  xserver-xorg-core xserver-xorg-video-dummy
  libbenchmark-dev libgtest-dev
  clang libclang-rt-dev
  lame fonts-dejavu-core fonts-liberation
  locales
  cups
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The number tests run under a locale whose decimal separator is a comma.
test_locale="de_DE.UTF-8"
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the $test_locale locale"
  if grep -q "^# *$test_locale UTF-8" /etc/locale.gen; then
    $sudo sed -i "s/^# *$test_locale UTF-8/$test_locale UTF-8/" /etc/locale.gen
  elif ! grep -q "^$test_locale UTF-8" /etc/locale.gen; then
    echo "$test_locale UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  fi
  $sudo locale-gen >/dev/null
fi
