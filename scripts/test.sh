#!/usr/bin/env bash
# Set up, build and run every test: the CI build (warnings are errors) and the
# sanitizer build, which reuses the CI build's dat folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
export QT_QPA_PLATFORM=offscreen
cmake --preset ci
cmake --build --preset ci
ctest --preset ci
cmake --preset asan -DQJ_REAL_DAT_DIR="$PWD/build/ci/dat"
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=0 ctest --preset asan
