#!/usr/bin/env bash
# Fails when a C++ source or header the project tracks differs from .clang-format's layout
# (clang-format -i on the named files fixes it).
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
echo "format: every C++ file is laid out as .clang-format says"
