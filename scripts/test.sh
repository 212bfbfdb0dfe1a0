#!/usr/bin/env bash
# Set up, check the format, build and run every test: the CI build (warnings are errors)
# and the sanitizer build, which reuses the CI build's dat folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The format check first: every C++ file as .clang-format lays it out.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
else
  find src tools tests bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run --Werror
fi
echo "test: format check passed"
export QT_QPA_PLATFORM=offscreen
cmake --preset ci
cmake --build --preset ci
bash scripts/tidy.sh build/ci 2>&1 | grep -v ' warnings\? generated\.$'
ctest --preset ci
cmake --preset asan -DQJ_REAL_DAT_DIR="$PWD/build/ci/dat"
cmake --build --preset asan
ASAN_OPTIONS=detect_leaks=1 ctest --preset asan
