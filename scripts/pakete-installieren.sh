#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the program need.
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get -o DPkg::Lock::Timeout=300 update
$SUDO apt-get -o DPkg::Lock::Timeout=300 install -y --no-install-recommends \
  build-essential cmake ninja-build pkg-config ccache \
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev qt6-qpa-plugins qt6-translations-l10n libxkbcommon-dev \
  libglu1-mesa-dev libgl-dev libegl-dev libgl1-mesa-dri libegl-mesa0 libopengl0 \
  xvfb xauth x11-apps x11-utils fonts-liberation fontconfig \
  libgtest-dev googletest libbenchmark-dev
