#!/usr/bin/env bash
# Fails on a C++ file that clang-format, with the repository's .clang-format, would change.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
