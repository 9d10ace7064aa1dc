#!/usr/bin/env bash
# The server's tests against every store: SQLite, a real PostgreSQL with a streaming standby, and
# Redis for ranks shared by two server processes. Usage: test-server.sh SERVER_TESTS SERVER
# The stores start once for the whole run and are stopped by their PIDs however it ends.
# The two tests that wait out a run's real play time run side by side, each in a process of its
# own: the one on SQLite with the replays' tests (SQLite only, and the longest under ASan), the one
# on PostgreSQL and Redis with the rest (it empties that Redis, so it stays in one process with
# the other tests that use it).
set -euo pipefail
source "$(dirname "$0")/lib/stores.sh"
STORES_FOR_TESTS=1 start_stores
export TALVERIN_SERVER=$2 TALVERIN_TEST_PG=$PG_PRIMARY TALVERIN_TEST_PG_STANDBY=$PG_STANDBY
export TALVERIN_TEST_REDIS=$REDIS_ADDRESS
beside=ServerProcess.AnswersOverHttpAndKeepsAnAcknowledgedRunThroughSigkill:Verification.*
"$1" --gtest_filter="$beside" >"$stores_dir/beside.log" 2>&1 &
beside_pid=$!
status=0
"$1" --gtest_filter="-$beside" || status=$?
wait "$beside_pid" || status=$?
cat "$stores_dir/beside.log"
exit "$status"
