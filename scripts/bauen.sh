#!/usr/bin/env bash
# Installs the packages, configures and builds into build/ (or $UMW_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/pakete-installieren.sh
BUILD_DIR="${UMW_BUILD_DIR:-build}"
export CCACHE_DIR="${CCACHE_DIR:-$PWD/$BUILD_DIR/.ccache}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
cmake --build "$BUILD_DIR" --parallel "$(nproc)"
