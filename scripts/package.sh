#!/usr/bin/env bash
# Builds Panelora in Release and makes its Debian package, panelora_VERSION_amd64.deb, in the
# folder given (default: the repository's root). Prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
destino=$(realpath "${1:-.}")
bash scripts/setup.sh
cmake -S . -B build-pacote -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-pacote --parallel
rm -f build-pacote/panelora_*.deb
(cd build-pacote && cpack -G DEB >/dev/null)
pacote=$(ls build-pacote/panelora_*_amd64.deb)
mv "$pacote" "$destino/"
echo "$destino/$(basename "$pacote")"
