#!/usr/bin/env bash
# The boards through the real HTTP server on loopback: builds talverin-server and its bench
# (release), starts a PostgreSQL with its standby and a Redis of its own (stopped by PID at the
# end), and prints requests per second with p50/p99 for the top 100 and the around-me page, and
# verified runs through the API, on SQLite and then on PostgreSQL with Redis ranks.
#   scripts/bench-server-http.sh [PLAYERS] [SECONDS] [CLIENTS]     (default 1000000 10 8)
# The runs are played by the bot and their play time is waited out (about half a minute).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stores.sh
cmake --preset release >/dev/null
cmake --build --preset release --target talverin-server-bench talverin-server
start_stores
build/release/talverin-server-bench --http build/release/talverin-server --players "${1:-1000000}" \
  --seconds "${2:-10}" --clients "${3:-8}" --postgres "$PG_PRIMARY" --redis "$REDIS_ADDRESS"
