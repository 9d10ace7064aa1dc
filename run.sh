#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Without a display it plays
# the scripted demo headless instead, prints what happened and draws the
# demo's last frame to a picture.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
data="${TALVERIN_DATA:-$HOME/.local/share/talverin}"

headless_demo() {
  ./build/release/talverin-headless --data-dir "$data" --frames 600 --script frontends/headless/demo.script "$@"
  if [ -x build/release/talverin ]; then
    ./build/release/talverin --screenshot "$data/demo.png" --frames 600 --script frontends/headless/demo.script \
      && echo "run.sh: the demo's last frame is in $data/demo.png"
  fi
}

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display (\$DISPLAY and \$WAYLAND_DISPLAY are empty), so no window:" \
    "playing the scripted demo headless instead; its dump follows." >&2
  headless_demo "$@"
  exit 0
fi
if [ ! -x build/release/talverin ]; then
  echo "run.sh: the window front end was not built (SDL2, GLES2 or OpenAL missing):" \
    "playing the scripted demo headless instead." >&2
  headless_demo "$@"
  exit 0
fi
set +e
./build/release/talverin --data-dir "$data" "$@"
code=$?
set -e
# 1 is the game's answer when no window can be opened; anything else is the game's own end.
if [ "$code" -ne 1 ]; then exit "$code"; fi
echo "run.sh: the window could not be opened (see above): playing the scripted demo headless instead." >&2
headless_demo "$@"
