#!/usr/bin/env bash
# Installs, builds and starts the most complete front end that exists.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bauen.sh
BIN="${UMW_BUILD_DIR:-build}/bin"
if [ -x "$BIN/umlaufrechenwerk" ]; then
  exec "$BIN/umlaufrechenwerk" "$@"
elif [ -x "$BIN/umlaufrechenwerk-batch" ] && [ -f "$BIN/Beispiel.umw" ]; then
  exec "$BIN/umlaufrechenwerk-batch" simulieren "$BIN/Beispiel.umw" --bis 86400
else
  export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/umw-runtime}"
  mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
  ctest --test-dir "${UMW_BUILD_DIR:-build}" --parallel "$(nproc)" | tail -n 5
fi
