#!/usr/bin/env bash
# Set up, build (the dat folder included) and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev
# The program and its data only; the tests and benchmarks are built by scripts/test.sh.
cmake --build --preset dev --target qingjian dat
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  # No desktop here: run on a virtual screen, where scripts/screenshots.sh can look.
  echo "run: no display; starting on Xvfb :99 (DISPLAY=:99 import -window root shot.png to see it)"
  Xvfb :99 -screen 0 1280x900x24 >/dev/null 2>&1 &
  trap 'kill $!' EXIT
  export DISPLAY=:99
  sleep 1
fi
./build/dev/qingjian "$@"
