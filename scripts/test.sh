#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: widget tests on the offscreen
# platform, real-window tests under xvfb-run, the fuzz corpora as ordinary tests; and the
# Debian package, built, checked and started from a throwaway root.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DPANELORA_BUILD_TESTS=ON >/dev/null
cmake --build build --parallel
bash scripts/verificar_pacote.sh
cd build
exec ctest --output-on-failure --parallel "$(nproc)" --timeout 600
