#!/usr/bin/env bash
# The server's tests against every store: SQLite, a real PostgreSQL with a streaming standby, and
# Redis for ranks shared by two server processes. Usage: test-server.sh SERVER_TESTS SERVER
# The stores start once for the whole run and are stopped by their PIDs however it ends.
set -euo pipefail
source "$(dirname "$0")/lib/stores.sh"
STORES_FOR_TESTS=1 start_stores
export TALVERIN_SERVER=$2 TALVERIN_TEST_PG=$PG_PRIMARY TALVERIN_TEST_PG_STANDBY=$PG_STANDBY
export TALVERIN_TEST_REDIS=$REDIS_ADDRESS
"$1"
