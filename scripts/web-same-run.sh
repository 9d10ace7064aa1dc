#!/usr/bin/env bash
# Both compilers, one behaviour, and a journal that means one run wherever it is played:
# the native headless runner records a scripted run of a returning player (a store and
# settings files in the data folder), then the same journal is replayed natively and by
# the web build's runner under node, each from nothing but the journal. All three must
# end in the same state (the dump's end-state hash over the store and the game state).
#   scripts/web-same-run.sh NATIVE_RUNNER WEB_RUNNER.js
set -euo pipefail
native=$1
web=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The returning player: an earlier launch left its store, and an ad settings file (no banner
# to fill) sits beside it.
mkdir "$work/player"
"$native" --seed 3 --frames 120 --quiet --data-dir "$work/player"
echo '{"bannerFill": false, "loadSeconds": 0.25}' > "$work/player/ads.json"

# Open the menu, press play, then tap the table every 17 frames until well past game over,
# with a video watched on the way and the wall clock moved on.
{
  echo "100 click PlayButton"
  for ((f = 200; f < 3000; f += 17)); do echo "$f tap 540 900"; done
  echo "1500 ads watch"
  echo "2000 clock +3600"
} | sort -n > "$work/run.script"
"$native" --seed 11 --frames 3000 --script "$work/run.script" --quiet --data-dir "$work/player" \
  --record "$work/run.journal" --dump "$work/recorded.json"

# The replays: natively into an empty folder, under node with no folder at all (the runner
# makes a temporary one for the journal's settings files). Each exits 1 when its end state
# differs from the journal's.
mkdir "$work/native"
native_exit=0
"$native" --replay "$work/run.journal" --quiet --data-dir "$work/native" --dump "$work/native.json" ||
  native_exit=$?
web_exit=0
node --no-experimental-fetch "$web" --replay "$work/run.journal" --quiet --dump "$work/web.json" || web_exit=$?
# The same journal without its settings file must end elsewhere, or the replays above would not
# show that the file reached them.
grep -v '^@file ' "$work/run.journal" > "$work/no-file.journal"
"$native" --replay "$work/no-file.journal" --quiet --dump "$work/no-file.json" 2>/dev/null || true

hash() { grep -o '"hash": *"[0-9a-f]*"' "$1" 2>/dev/null | grep -o '[0-9a-f]\{16\}' || true; }
recorded=$(hash "$work/recorded.json")
a=$(hash "$work/native.json")
b=$(hash "$work/web.json")
c=$(hash "$work/no-file.json")
carried=yes
for entry in '@pref ' '@file ads.json ' "@end 3000 $recorded"; do
  grep -q "^$entry" "$work/run.journal" || carried="no ${entry% }"
done
if [ -n "$recorded" ] && [ "$a" = "$recorded" ] && [ "$b" = "$recorded" ] && [ "$native_exit" = 0 ] &&
   [ "$web_exit" = 0 ] && [ "$carried" = yes ] && [ -n "$c" ] && [ "$c" != "$recorded" ]; then
  echo "same run: recorded natively in state $recorded; its journal replays to it natively and in web"
  echo "1 passed, 0 failed"
else
  echo "same run: recorded natively in state ${recorded:-?}; the journal replayed natively to ${a:-?}" \
       "(exit $native_exit), in web to ${b:-?} (exit $web_exit), without its settings file to ${c:-?};" \
       "start in the journal: $carried"
  echo "0 passed, 1 failed"
  exit 1
fi
