#!/usr/bin/env bash
# The server's tests against every store: SQLite, a real PostgreSQL with a streaming standby, and
# Redis for ranks shared by two server processes. Usage: test-server.sh SERVER_TESTS SERVER
# PostgreSQL (as an unprivileged user when run as root) and Redis start on 127.0.0.1 on free ports,
# in one temporary folder, once for the whole run, and are stopped by their PIDs however it ends.
set -euo pipefail
tests=$1
export TALVERIN_SERVER=$2
pgbin=/usr/lib/postgresql/15/bin
work=$(mktemp -d /tmp/talverin-stores-XXXXXX)
pids=()
stop() {
  for pid in "${pids[@]}"; do kill -INT "$pid" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap stop EXIT
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
as_db_user() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
[[ $(id -u) -eq 0 ]] && chown postgres "$work"

primary_port=$(free_port)
standby_port=$(free_port)
as_db_user "$pgbin/initdb" -D "$work/primary" -A trust -U postgres --no-sync >/dev/null
# Commits wait until the standby has applied them, so what is written is read back there at once.
cat >>"$work/primary/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $primary_port
unix_socket_directories = '$work'
fsync = off
synchronous_standby_names = '*'
synchronous_commit = remote_apply
CONF
as_db_user "$pgbin/pg_ctl" -D "$work/primary" -l "$work/primary.log" -w start >/dev/null
pids+=("$(head -1 "$work/primary/postmaster.pid")")
as_db_user "$pgbin/pg_basebackup" -D "$work/standby" -R -h 127.0.0.1 -p "$primary_port" -U postgres
echo "port = $standby_port" >>"$work/standby/postgresql.conf"
as_db_user "$pgbin/pg_ctl" -D "$work/standby" -l "$work/standby.log" -w start >/dev/null
pids=("$(head -1 "$work/standby/postmaster.pid")" "${pids[@]}")

redis_port=$(free_port)
redis-server --bind 127.0.0.1 --port "$redis_port" --save '' --appendonly no --dir "$work" >"$work/redis.log" &
pids+=("$!")
for _ in $(seq 50); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.1; done

export TALVERIN_TEST_PG="host=127.0.0.1 port=$primary_port user=postgres dbname=postgres"
export TALVERIN_TEST_PG_STANDBY="host=127.0.0.1 port=$standby_port user=postgres dbname=postgres"
export TALVERIN_TEST_REDIS="127.0.0.1:$redis_port"
"$tests"
