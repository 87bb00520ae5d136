#!/usr/bin/env bash
# Installs, builds and starts the window program. Without a display it says how to start it on
# a virtual one and shows what the command-line tool computes instead.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/bauen.sh
BIN="${UMW_BUILD_DIR:-build}/bin"
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-/tmp/umw-runtime-$(id -u)}"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
if [ -x "$BIN/umlaufrechenwerk" ]; then
  if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
    exec "$BIN/umlaufrechenwerk" "$@"
  fi
  cat >&2 <<TEXT
Umlaufrechenwerk: Es ist keine grafische Anzeige vorhanden (DISPLAY ist nicht gesetzt),
das Fenster lässt sich hier nicht öffnen.

Auf einer virtuellen Anzeige starten:
  xvfb-run -a -s "-screen 0 1280x1024x24" $BIN/umlaufrechenwerk

Ohne Fenster rechnet das Befehlszeilenprogramm ($BIN/umlaufrechenwerk-batch --hilfe),
zum Beispiel die Koordinaten des Beispiels nach einem Tag:
TEXT
fi
if [ -x "$BIN/umlaufrechenwerk-batch" ] && [ -f "$BIN/Beispiel.umw" ]; then
  exec "$BIN/umlaufrechenwerk-batch" simulieren "$BIN/Beispiel.umw" --bis 86400
fi
ctest --test-dir "${UMW_BUILD_DIR:-build}" --parallel "$(nproc)" | tail -n 5
