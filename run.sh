#!/usr/bin/env bash
# Sets up, builds and starts the game.
set -euo pipefail
cd "$(dirname "$0")"
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release
# Until the window front end lands, play the scripted demo headless and show what happened.
exec ./build/release/talverin-headless --data-dir "${TALVERIN_DATA:-$HOME/.local/share/talverin}" \
  --frames 600 --script frontends/headless/demo.script "$@"
