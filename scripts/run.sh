#!/usr/bin/env bash
# Set up, build (the dat folder included) and start the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev
cmake --build --preset dev
exec ./build/dev/qingjian "$@"
