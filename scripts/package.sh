#!/usr/bin/env bash
# Builds Panelora in Release and makes its Debian package, panelora_VERSION_amd64.deb, in the
# folder given (default: the repository's root). Prints the package's path.
# PANELORA_BUILD names a Release build folder to package instead of build-pacote (the test
# command packages the build it has just tested).
set -euo pipefail
cd "$(dirname "$0")/.."
destino=$(realpath "${1:-.}")
pasta=${PANELORA_BUILD:-build-pacote}
bash scripts/setup.sh
[ -f "$pasta/CMakeCache.txt" ] ||
  cmake -S . -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_TESTS=OFF >/dev/null
grep -q "^CMAKE_BUILD_TYPE:STRING=Release$" "$pasta/CMakeCache.txt" ||
  { echo "$pasta is not a Release build" >&2; exit 1; }
cmake --build "$pasta" --parallel
rm -f "$pasta"/panelora_*.deb
(cd "$pasta" && cpack -G DEB >/dev/null)
pacote=$(ls "$pasta"/panelora_*_amd64.deb)
mv "$pacote" "$destino/"
echo "$destino/$(basename "$pacote")"
