#!/usr/bin/env bash
# Sets up, builds and starts the game in a window. Without a display it plays
# the scripted demo headless instead (a whole run: grabs, a boss step, the
# game over), prints what happened and draws a frame of its play to a picture.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
data="${TALVERIN_DATA:-$HOME/.local/share/talverin}"

# The demo plays the same whole run every time: seeded, from an empty data folder.
headless_demo() {
  local demo
  demo="$(mktemp -d)"
  ./build/release/talverin-headless --data-dir "$demo" --seed 3 --frames 4500 \
    --script frontends/headless/demo.script "$@"
  if [ -x build/release/talverin ]; then
    rm -rf "$demo" && mkdir -p "$demo" "$data"
    SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" ./build/release/talverin --screenshot "$data/demo.png" \
      --frames 900 --seed 3 --script frontends/headless/demo.script --data-dir "$demo" \
      && echo "run.sh: a frame of the demo's boss step in play is in $data/demo.png"
  fi
  rm -rf "$demo"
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
