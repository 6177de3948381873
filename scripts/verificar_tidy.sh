#!/usr/bin/env bash
# Fails on a clang-tidy finding (.clang-tidy) in our own sources. Argument: a configured
# build folder, for its compile_commands.json; a unity build is checked a batch at a time.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
unidades=$1/tidy
python3 scripts/unidades_tidy.py "$1" "$raiz" "$unidades"
# A batch's sources are checked as its main file is; headers as .clang-tidy says.
run-clang-tidy-14 -p "$unidades" -j "$(nproc)" -quiet \
  -header-filter="^$raiz/(src|app|cli|resources|tests|fuzz|bench)/[^/]+(/[^/]+)?\.(h|cpp)$" \
  > "$1/clang-tidy.log" 2>&1 || { grep -E "error:|warning:" "$1/clang-tidy.log" >&2; exit 1; }
echo "clang-tidy: no findings"
