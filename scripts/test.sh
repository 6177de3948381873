#!/usr/bin/env bash
# Installs what is missing, checks the sources' format, builds in Release with every warning
# an error (the benchmarks too, so no change leaves them unbuildable), and runs every test: widget tests on the offscreen platform, real-window tests
# under xvfb-run, the fuzz corpora as ordinary tests. Then the Debian package of that build,
# checked and started from a throwaway root; and the whole suite again, asserts on, under
# AddressSanitizer and UndefinedBehaviorSanitizer, in a unity build whose batches clang-tidy
# checks too.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/verificar_formato.sh
# ccache takes the compiler's own list of headers instead of running the preprocessor again,
# so a first build pays almost nothing for the cache.
export CCACHE_DEPEND=1
configurar() { # build folder, then its own options
  local pasta=$1
  shift
  cmake -S . -B "$pasta" -G Ninja -DPANELORA_BUILD_TESTS=ON -DPANELORA_WERROR=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache "$@" >/dev/null
  cmake --build "$pasta" --parallel
}
# Twice as many tests as cores: the kill tests spend most of their time waiting on the disk.
# The real-window tests (one X server at a time) then run on their own: a window and an X
# server starved by thirty other tests answer a click later than any bound a test can set.
testar() {
  (cd "$1" && ctest --output-on-failure --parallel "$(($(nproc) * 2))" --timeout 600 -LE xvfb &&
    ctest --output-on-failure --timeout 600 -L xvfb)
}

# Each source on its own, so a file that does not include what it uses fails here.
configurar build-teste -DCMAKE_BUILD_TYPE=Release -DPANELORA_BUILD_BENCH=ON
testar build-teste
PANELORA_BUILD=build-teste bash scripts/verificar_pacote.sh
# A library's sources in a few batches: the sanitized build and clang-tidy read Qt's headers
# once a batch, not once a source. lld links its debug information in half the time.
configurar build-asan -DCMAKE_BUILD_TYPE=Debug -DPANELORA_SANITIZE=ON -DCMAKE_UNITY_BUILD=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld
bash scripts/verificar_tidy.sh build-asan
testar build-asan
