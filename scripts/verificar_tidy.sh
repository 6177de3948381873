#!/usr/bin/env bash
# Fails on a clang-tidy finding (.clang-tidy) in our own sources. Argument: a configured
# build folder, for its compile_commands.json; a unity build is checked a batch at a time.
# A unit a clean run checked is not checked again while it and all it reads stay the same.
set -euo pipefail
cd "$(dirname "$0")/.."
raiz=$(pwd)
unidades=$1/tidy
cache=${XDG_CACHE_HOME:-$HOME/.cache}/panelora/tidy
mkdir -p "$cache"
# A batch's sources are checked as its main file is; headers as .clang-tidy says.
filtro="^$raiz/(src|app|cli|resources|tests|fuzz|bench)/[^/]+(/[^/]+)?\.(h|cpp)$"
pendentes=$(python3 scripts/unidades_tidy.py "$1" "$raiz" "$unidades" "$cache" "$filtro")
if [ "$pendentes" -gt 0 ]; then
  run-clang-tidy-14 -p "$unidades" -j "$(nproc)" -quiet -header-filter="$filtro" \
    > "$1/clang-tidy.log" 2>&1 || { grep -E "error:|warning:" "$1/clang-tidy.log" >&2; exit 1; }
  (cd "$cache" && xargs -r touch) < "$unidades/chaves"
fi
echo "clang-tidy: no findings ($pendentes units checked, the rest unchanged since a clean run)"
