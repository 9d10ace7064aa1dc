#!/usr/bin/env bash
# Builds the web page and serves it: http://127.0.0.1:8080/ by default.
#   scripts/serve-web.sh [ADDRESS] [PORT]
# The default address is this machine only. To play on a phone on the same network, give
# this machine's address on that network on purpose (for example 192.168.1.20) and open
# http://192.168.1.20:8080/ on the phone; anyone on that network can then load the page.
# The server (npm's http-server, frontends/web/tools/page_server.js) sends the build's .br
# and .gz files with their Content-Encoding.
set -euo pipefail
cd "$(dirname "$0")/.."
address=${1:-127.0.0.1}
port=${2:-8080}
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
bash scripts/node-modules.sh
cmake --preset web >/dev/null
cmake --build --preset web --target talverin-web-page -j "$(nproc)"
exec node --no-deprecation frontends/web/tools/page_server.js build/web/page "$address" "$port"
