#!/usr/bin/env bash
# Installs what is missing, builds the program in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_TESTS=OFF >/dev/null
cmake --build build-release --parallel --target panelora
exec build-release/app/panelora "$@"
