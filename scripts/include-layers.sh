#!/usr/bin/env bash
# The run's controller sits above the other game folders: hazards, progression, shop, daily and ui
# reach it through the session's headers in core/ (core/game_session.h, core/run_hub.h,
# core/run_state.h, core/wallet.h), never through a header of run/. Lists every include that
# breaks this and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."
found=$(grep -rnE '^#include "run/' core hazards progression shop daily ui --include='*.h' --include='*.cpp' || true)
if [ -n "$found" ]; then
  echo "these files include run/ from a folder below it:"
  echo "$found"
  exit 1
fi
echo "layers: no file in core, hazards, progression, shop, daily or ui includes run/"
