#!/usr/bin/env bash
# clang-tidy over the core, on the compile commands of a GCC build (default build/ci).
# GCC's charset flags are not clang's; the literals' bytes do not matter to the checks.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
mkdir -p build/tidy
sed -e 's/-finput-charset=UTF-8//g' -e 's/-fexec-charset=GB18030//g' "$build/compile_commands.json" \
  >build/tidy/compile_commands.json
find src -name '*.cpp' -not -path 'src/forms/*' -not -path 'src/app/*' | sort |
  xargs -P "$(nproc)" -n 4 clang-tidy -p build/tidy --quiet
echo "tidy: the core passed clang-tidy"
