#!/usr/bin/env bash
# Fails on a clang-tidy finding (.clang-tidy) in our own sources. Argument: a configured
# build folder, for its compile_commands.json.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
# Generated sources (moc, resources) live in the build folder and are not ours.
run-clang-tidy-14 -p "$1" -j "$(nproc)" -quiet "^$raiz/(src|app|cli|resources|tests|fuzz)/" \
  > "$1/clang-tidy.log" 2>&1 || { grep -E "error:|warning:" "$1/clang-tidy.log" >&2; exit 1; }
echo "clang-tidy: no findings"
