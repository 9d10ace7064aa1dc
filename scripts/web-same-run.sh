#!/usr/bin/env bash
# Both compilers, one behaviour: the native headless runner and the web build's (under
# node) play the same scripted run with the same seed and must end in the same state
# (the dump's end-state hash over the store and the game state).
#   scripts/web-same-run.sh NATIVE_RUNNER WEB_RUNNER.js
set -euo pipefail
native=$1
web=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Open the menu, press play, then tap the table every 17 frames until well past game over.
{
  echo "100 click PlayButton"
  for ((f = 200; f < 3000; f += 17)); do echo "$f tap 540 900"; done
} > "$work/run.script"
args=(--seed 11 --frames 3000 --script "$work/run.script" --quiet)
"$native" "${args[@]}" --data-dir "$work/native" --dump "$work/native.json"
node --no-experimental-fetch "$web" "${args[@]}" --data-dir "$work/web" --dump "$work/web.json"
hash() { grep -o '"hash": *"[0-9a-f]*"' "$1" | grep -o '[0-9a-f]\{16\}'; }
a=$(hash "$work/native.json")
b=$(hash "$work/web.json")
if [ -n "$a" ] && [ "$a" = "$b" ]; then
  echo "same run: native and web end in state $a"
  echo "1 passed, 0 failed"
else
  echo "same run: native ended in state ${a:-?}, web in ${b:-?}"
  echo "0 passed, 1 failed"
  exit 1
fi
