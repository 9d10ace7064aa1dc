#!/usr/bin/env bash
# clang-tidy's bugprone and performance checks over the project's own sources (not the tests or
# benches), from a release configuration's compile commands. Exits non-zero on any finding. Left
# out: swappable-parameter and string-concatenation style advice, and the integer-to-pointer cast
# that GL's buffer offsets are made of.
set -euo pipefail
cd "$(dirname "$0")/.."
# The builds compile sources in unity batches; tidy reads each file on its own, from a release
# configuration without them (configured only, never built); a source that leans on what its batch
# neighbours include fails here too.
cmake --preset release -B build/tidy -DCMAKE_UNITY_BUILD=OFF >/dev/null
checks='-*,bugprone-*,performance-*,-bugprone-easily-swappable-parameters,-performance-inefficient-string-concatenation,-performance-no-int-to-ptr'
dirs='app|content|core|daily|engine|frontends|hazards|platform|progression|publisher|render_gl|run|server/(app|http|ranks|service|store|verify|wire)|services|shop|tools|ui'
out=$(run-clang-tidy -p build/tidy -j "$(nproc)" -quiet -checks="$checks" "$(pwd)/($dirs)/" 2>/dev/null || true)
# The compile commands are GCC's: clang's complaints about GCC-only flags are not findings.
findings=$(printf '%s\n' "$out" | sed 's/\x1b\[[0-9;]*m//g' | grep -E '(warning|error): ' |
           grep -vE "'-fcoroutines'|'-Wno-restrict'" | sort -u || true)
if [[ -n "$findings" ]]; then
  printf '%s\n' "$findings"
  echo "tidy: $(printf '%s\n' "$findings" | wc -l) findings"
  exit 1
fi
echo "tidy: no findings"
