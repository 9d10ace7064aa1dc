#!/usr/bin/env bash
# The boards' bench on loopback: builds talverin-server-bench (release), starts a PostgreSQL with
# its standby and a Redis of its own (stopped by PID at the end) and prints the figures for SQLite,
# PostgreSQL and PostgreSQL with Redis ranks at each board size.
#   scripts/bench-server.sh [SIZES]     (default 10000,100000,1000000)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stores.sh
cmake --preset release >/dev/null
cmake --build --preset release --target talverin-server-bench
start_stores
build/release/talverin-server-bench --sizes "${1:-10000,100000,1000000}" --postgres "$PG_PRIMARY" --redis "$REDIS_ADDRESS"
