#!/usr/bin/env bash
# Renders every screen of the gallery walk (scripts/gallery/*.script) at every phone shape to
# DIR/SHAPE/SCREEN.png with the desktop's offscreen screenshot mode, each from fresh preferences.
#   scripts/gallery.sh DIR [WxH ...] [-- SCREEN ...]
# A script's first line "# frames N" says which frame is drawn; a line "# seed N" plays it with
# that seed (a walk that replays a recorded run needs the run's seed); a line "# boards" plays it
# with a boards server: TALVERIN_BOARDS_URL, or else one that cannot be reached (the boards offline).
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${TALVERIN_GAME:-$root/build/release/talverin}"
[[ $# -ge 1 ]] || { echo "usage: $0 DIR [WxH ...] [-- SCREEN ...]" >&2; exit 2; }
out="$1"
shift
shapes=()
while [[ $# -gt 0 && "$1" != "--" ]]; do shapes+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
screens=("$@")
[[ ${#shapes[@]} -gt 0 ]] || shapes=(1080x1920 720x1560 1170x2532 720x1280 768x1024 844x390)
if [[ ${#screens[@]} -eq 0 ]]; then
  for f in "$root"/scripts/gallery/*.script; do screens+=("$(basename "$f" .script)"); done
fi
[[ -x "$game" ]] || { echo "$game is not built (cmake --build --preset release)" >&2; exit 1; }

export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}"
for shape in "${shapes[@]}"; do
  mkdir -p "$out/$shape"
  for screen in "${screens[@]}"; do
    script="$root/scripts/gallery/$screen.script"
    frames="$(sed -n '1s/^# frames \([0-9][0-9]*\)$/\1/p' "$script")"
    [[ -n "$frames" ]] || { echo "$script: the first line must be \"# frames N\"" >&2; exit 1; }
    seed="$(sed -n 's/^# seed \([0-9][0-9]*\)$/\1/p' "$script" | head -n 1)"
    boards=
    grep -qx '# boards' "$script" && boards="${TALVERIN_BOARDS_URL:-http://127.0.0.1:1}"
    data="$(mktemp -d)"
    "$game" --screenshot "$out/$shape/$screen.png" --frames "$frames" --script "$script" \
      --screen "$shape" --data-dir "$data" ${seed:+--seed "$seed"} ${boards:+--boards-url "$boards"} >/dev/null 2>"$data/stderr" ||
      { cat "$data/stderr" >&2; rm -rf "$data"; exit 1; }
    rm -rf "$data"
  done
  echo "$out/$shape: ${#screens[@]} screens"
done
