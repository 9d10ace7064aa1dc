#!/usr/bin/env bash
# The web build's checks: builds the page and the node programs (web preset, Release,
# once), runs the test suite under node, checks that a journal the native headless runner
# records replays to the same end state natively and in the web runner, checks the page's sizes and runs
# the browser test once; then the boards page's test against a local boards server.
# NATIVE_HEADLESS names the native runner and BOARDS_SERVER the server (default: the release
# preset's).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs

# npm's packages, pinned by package-lock.json: the build compacts the page's JavaScript with
# terser; playwright-core drives Debian's chromium (never downloading a browser) and the page
# is served by the same server as scripts/serve-web.sh.
bash scripts/node-modules.sh
cmake --preset web >/dev/null
cmake --build --preset web -j "$jobs"
ctest --preset web -j "$jobs"

native=${NATIVE_HEADLESS:-build/release/talverin-headless}
if [ -x "$native" ]; then
  bash scripts/web-same-run.sh "$native" build/web/talverin-headless.js
else
  echo "web: $native is not built; the same-run check is left out"
fi

# The size check's verdict waits for the browser test, so one run reports both.
size_ok=true
bash scripts/web-size.sh build/web/page || size_ok=false

node --no-deprecation frontends/web/test/browser_test.js build/web/page

server=${BOARDS_SERVER:-build/release/talverin-server}
if [ -x "$server" ]; then
  # The boards page carries the boards client and the recorded play on top of the page: its size
  # is reported, not held to the page's budget.
  bash scripts/web-size.sh build/web/page-boards 2>/dev/null | tail -1 | sed 's/^web size:/web size, boards page:/' || true
  node --no-deprecation frontends/web/test/boards_test.js build/web/page-boards "$server"
else
  echo "web: $server is not built; the boards page's test is left out"
fi
$size_ok
