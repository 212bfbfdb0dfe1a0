#!/usr/bin/env bash
# Pictures of every tab, dialog and the stroke-order view on the built data, taken under
# Xvfb (after scripts/run.sh has configured build/dev).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/dev}
out=$build/shots
cmake --build "$build" --target qjshots
if [ -z "${DISPLAY:-}" ]; then
  Xvfb :99 -screen 0 1280x900x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill $xvfb' EXIT
  export DISPLAY=:99
  sleep 1
fi
QT_QPA_PLATFORM=xcb "$build/qjshots" "$out"
