#!/usr/bin/env bash
# The boards' bench on loopback: builds talverin-server-bench (release), starts a PostgreSQL with
# its standby and a Redis of its own (stopped by PID at the end) and prints the figures for SQLite,
# PostgreSQL and PostgreSQL with Redis ranks at each board size.
#   scripts/bench-server.sh [SIZES]     (default 10000,100000,1000000)
# BENCH_CPU=N runs the stores and the bench together on that one core (after the build), so the
# figures are what one core does, client and database together.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/stores.sh
cmake --preset release >/dev/null
cmake --build --preset release --target talverin-server-bench
[[ -n ${BENCH_CPU:-} ]] && taskset -cp "$BENCH_CPU" $$ >/dev/null
start_stores
# What one flush of the write-ahead log costs on this disk: a single writer's commits wait for it.
probe=$(as_db_user /usr/lib/postgresql/15/bin/pg_test_fsync -s 1 -f "$stores_dir/flush-probe")
awk '$1 == "fdatasync" { print "disk flush (one 8 kB write, fdatasync): " $4 " us"; exit }' <<<"$probe"
build/release/talverin-server-bench --sizes "${1:-10000,100000,1000000}" --postgres "$PG_PRIMARY" --redis "$REDIS_ADDRESS"
