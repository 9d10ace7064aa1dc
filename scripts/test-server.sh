#!/usr/bin/env bash
# The server's tests: usage test-server.sh SERVER_TESTS SERVER
TALVERIN_SERVER="$2" exec "$1"
