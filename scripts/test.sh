#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds in Release with every warning
# an error, and runs every test: widget tests on the offscreen platform, real-window tests
# under xvfb-run, the fuzz corpora as ordinary tests. Then the Debian package of that build,
# checked and started from a throwaway root; clang-tidy; and the whole suite again, asserts
# on, under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/verificar_formato.sh
configurar() { # build folder, then its own options
  local pasta=$1
  shift
  cmake -S . -B "$pasta" -G Ninja -DPANELORA_BUILD_TESTS=ON -DPANELORA_WERROR=ON "$@" >/dev/null
  cmake --build "$pasta" --parallel
}
testar() { (cd "$1" && ctest --output-on-failure --parallel "$(nproc)" --timeout 600); }

configurar build-teste -DCMAKE_BUILD_TYPE=Release
testar build-teste
PANELORA_BUILD=build-teste bash scripts/verificar_pacote.sh
bash scripts/verificar_tidy.sh build-teste
configurar build-asan -DCMAKE_BUILD_TYPE=Debug -DPANELORA_SANITIZE=ON
testar build-asan
