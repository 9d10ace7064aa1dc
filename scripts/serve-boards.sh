#!/usr/bin/env bash
# Builds the boards' server (release preset) and starts it on 127.0.0.1 with SQLite in its data
# folder: scripts/serve-boards.sh [PORT] [DATA_DIR] [-- SERVER OPTIONS...]
# Defaults: port 8787, data in ~/.local/share/talverin-server. Ctrl-C stops it.
set -euo pipefail
cd "$(dirname "$0")/.."
port=8787
data="${XDG_DATA_HOME:-$HOME/.local/share}/talverin-server"
if [[ $# -gt 0 && $1 != -- ]]; then port=$1; shift; fi
if [[ $# -gt 0 && $1 != -- ]]; then data=$1; shift; fi
[[ ${1:-} == -- ]] && shift
bash scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release --target talverin-server
exec build/release/talverin-server --data-dir "$data" --host 127.0.0.1 --port "$port" "$@"
