# Sourced: starts a PostgreSQL primary with a streaming standby and a Redis, on 127.0.0.1 on free
# ports, in one temporary folder; stop_stores (run on EXIT by start_stores' trap) stops them by their
# PIDs and removes the folder. PostgreSQL runs as the postgres user when we are root.
# After start_stores: PG_PRIMARY, PG_STANDBY (connection strings), REDIS_ADDRESS (HOST:PORT).
# STORES_FOR_TESTS=1 turns fsync off (nothing the tests check needs it) and makes every commit wait
# until the standby has applied it, so what is written is read back there at once.
store_pids=()
stores_dir=
stop_stores() {
  for pid in "${store_pids[@]}"; do kill -INT "$pid" 2>/dev/null || true; done
  for pid in "${store_pids[@]}"; do
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$pid" 2>/dev/null || true
  done
  [[ -n $stores_dir ]] && rm -rf "$stores_dir"
  store_pids=()
}
free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
as_db_user() { if [[ $(id -u) -eq 0 ]]; then runuser -u postgres -- "$@"; else "$@"; fi; }
start_stores() {
  local pgbin=/usr/lib/postgresql/15/bin
  stores_dir=$(mktemp -d /tmp/talverin-stores-XXXXXX)
  trap stop_stores EXIT
  [[ $(id -u) -eq 0 ]] && chown postgres "$stores_dir"
  local primary_port standby_port redis_port
  primary_port=$(free_port)
  standby_port=$(free_port)
  as_db_user "$pgbin/initdb" -D "$stores_dir/primary" -A trust -U postgres --no-sync >/dev/null
  cat >>"$stores_dir/primary/postgresql.conf" <<CONF
listen_addresses = '127.0.0.1'
port = $primary_port
unix_socket_directories = '$stores_dir'
CONF
  if [[ ${STORES_FOR_TESTS:-0} == 1 ]]; then
    printf "fsync = off\nsynchronous_standby_names = '*'\nsynchronous_commit = remote_apply\n" \
      >>"$stores_dir/primary/postgresql.conf"
  fi
  as_db_user "$pgbin/pg_ctl" -D "$stores_dir/primary" -l "$stores_dir/primary.log" -w start >/dev/null
  store_pids+=("$(head -1 "$stores_dir/primary/postmaster.pid")")
  as_db_user "$pgbin/pg_basebackup" -D "$stores_dir/standby" -R -h 127.0.0.1 -p "$primary_port" -U postgres
  echo "port = $standby_port" >>"$stores_dir/standby/postgresql.conf"
  as_db_user "$pgbin/pg_ctl" -D "$stores_dir/standby" -l "$stores_dir/standby.log" -w start >/dev/null
  # The standby stops first: the primary may be waiting for it on every commit.
  store_pids=("$(head -1 "$stores_dir/standby/postmaster.pid")" "${store_pids[@]}")
  redis_port=$(free_port)
  redis-server --bind 127.0.0.1 --port "$redis_port" --save '' --appendonly no --dir "$stores_dir" \
    >"$stores_dir/redis.log" &
  store_pids+=("$!")
  for _ in $(seq 50); do redis-cli -p "$redis_port" ping >/dev/null 2>&1 && break; sleep 0.1; done
  PG_PRIMARY="host=127.0.0.1 port=$primary_port user=postgres dbname=postgres"
  PG_STANDBY="host=127.0.0.1 port=$standby_port user=postgres dbname=postgres"
  REDIS_ADDRESS="127.0.0.1:$redis_port"
}
