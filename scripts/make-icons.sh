#!/usr/bin/env bash
# Redraws the web page's app icons (frontends/web/icons/) with the release build's renderer,
# offscreen, from fresh preferences. Run after a change to how the guillotine or the bill looks.
#   scripts/make-icons.sh   (needs: cmake --preset release && cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/.."
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
build/release/talverin-icon "$data" frontends/web/icons
