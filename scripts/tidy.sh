#!/usr/bin/env bash
# clang-tidy's bugprone and performance checks over the project's own sources (not the tests or
# benches), from the release build's compile commands (configure the release preset first). Exits
# non-zero on any finding. Left out: swappable-parameter and string-concatenation style advice, and
# the integer-to-pointer cast that GL's buffer offsets are made of.
set -euo pipefail
cd "$(dirname "$0")/.."
[[ -f build/release/compile_commands.json ]] || { echo "tidy: configure the release preset first" >&2; exit 2; }
# The release build compiles each library in unity batches, and tidy reads the same batches: the
# system headers are parsed and walked once a batch, not once a file. Findings are reported in the
# project's .cpp files, as before (not in headers), and a batch's own #include lines of .cpp files
# are not findings.
checks='-*,bugprone-*,performance-*,-bugprone-easily-swappable-parameters,-performance-inefficient-string-concatenation,-performance-no-int-to-ptr,-bugprone-suspicious-include'
dirs='app|content|core|daily|engine|frontends|hazards|platform|progression|publisher|render_gl|run|server/(app|http|ranks|service|store|verify|wire)|services|shop|tools|ui'
root=$(pwd)
batches="build/release/CMakeFiles/(?!talverin_(fuzz_entries|server_fuzz)\\.dir)[^/]+\\.dir/Unity/"
out=$(run-clang-tidy -p build/release -j "$(nproc)" -quiet -checks="$checks" -header-filter="^$root/($dirs)/.*\\.cpp$" \
      "$root/(($dirs)/|$batches)" 2>/dev/null || true)
# The compile commands are GCC's: clang's complaints about GCC-only flags are not findings.
findings=$(printf '%s\n' "$out" | sed 's/\x1b\[[0-9;]*m//g' | grep -E '(warning|error): ' |
           grep -vE "'-fcoroutines'|'-Wno-restrict'" | sort -u || true)
if [[ -n "$findings" ]]; then
  printf '%s\n' "$findings"
  echo "tidy: $(printf '%s\n' "$findings" | wc -l) findings"
  exit 1
fi
echo "tidy: no findings"
