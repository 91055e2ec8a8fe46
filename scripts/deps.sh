#!/usr/bin/env bash
# Installs the Debian 12 packages the build and the tests need, when missing.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build ccache pkg-config git
  qtbase5-dev qttools5-dev qttools5-dev-tools libqt5svg5-dev libqt5serialport5-dev
  libqt5opengl5-dev qttranslations5-l10n
  libusb-1.0-0-dev liblz4-dev zlib1g-dev libminizip-dev libjsoncpp-dev libssl-dev
  libgtest-dev libgmock-dev
  libcurl4-openssl-dev
)
if [ "${1:-}" = "--tests" ]; then
  # Outside tools the tests compare against, and what makes the private network.
  PACKAGES+=(python3 unzip libxml2-utils edid-decode xcvt iproute2 util-linux clang-format lz4 openssl)
  # The 3D LUT import compares against cubes baked by OpenColorIO.
  PACKAGES+=(opencolorio-tools)
  # The loopback mail server of the mail client's tests and its certificates.
  PACKAGES+=(python3-aiosmtpd python3-trustme)
  # The print tests read the PDF output; CJK fonts for the interface texts.
  PACKAGES+=(poppler-utils fonts-noto-cjk)
  # The program's own test: a virtual X server and the window lister.
  PACKAGES+=(xvfb x11-utils)
  # The fuzz tree (clang with libFuzzer), the benchmarks and their reference tools.
  PACKAGES+=(clang libclang-rt-14-dev libbenchmark-dev zip)
  # The USB driver body is also compiled for 32-bit Linux and 32-bit Windows.
  PACKAGES+=(gcc-multilib gcc-mingw-w64-i686)
  # The receiver test bench's VHDL is analysed by GHDL.
  PACKAGES+=(ghdl)
fi

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  SUDO=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  SUDO=(sudo)
else
  echo "Missing packages; install them with:"
  echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}"
  exit 1
fi
echo "Installing: ${missing[*]}"
# Package lists are empty on a fresh machine.
if [ -z "$(ls -A /var/lib/apt/lists 2>/dev/null | grep -v -e lock -e partial)" ]; then
  "${SUDO[@]}" apt-get update
fi
if ! DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"; then
  "${SUDO[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${SUDO[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi
