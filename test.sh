#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite in every preset CI must prove (warnings are
# errors in release and asan), the threaded tests under ThreadSanitizer, then the web build:
# its suite under node, the same-run check and the browser test.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
jobs=$(nproc)
echo "== format"
bash scripts/format-check.sh
# The suites run in a few processes each (the *-sharded test presets), one more than there are
# cores: the boards server's test spends most of its time waiting out the real play time of the
# runs it submits.
for preset in release asan; do
  echo "== $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  ctest --preset "$preset-sharded" -j "$((jobs + 1))"
done
# clang-tidy's bugprone and performance checks, from the release build's compile commands.
echo "== tidy"
bash scripts/tidy.sh

# The tests that call in from other threads, under ThreadSanitizer.
echo "== tsan"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
ctest --preset tsan -j "$jobs"

echo "== web"
bash scripts/web-test.sh

# A small soak in the release build: the bot's session with the world's sizes and memory after every
# run (the suite's soak test covers the sanitizers; the long one is talverin-bot --runs 1000 --soak).
echo "== soak"
build/release/talverin-bot --runs 20 --skill 0.5 --seed 1 --soak

# Every fuzz target for a few seconds from its seed corpus (fuzz/run.sh SECONDS for long runs).
echo "== fuzz"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$jobs"
ctest --preset fuzz -j "$jobs"
