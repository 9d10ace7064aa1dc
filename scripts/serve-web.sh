#!/usr/bin/env bash
# Builds the web page and serves it: http://127.0.0.1:8080/ by default.
#   scripts/serve-web.sh [ADDRESS] [PORT]
# The default address is this machine only. To play on a phone on the same network, give
# this machine's address on that network on purpose (for example 192.168.1.20) and open
# http://192.168.1.20:8080/ on the phone; anyone on that network can then load the page.
set -euo pipefail
cd "$(dirname "$0")/.."
address=${1:-127.0.0.1}
port=${2:-8080}
export NODE_PATH=/usr/share/nodejs:/usr/lib/nodejs
cmake --preset web >/dev/null
cmake --build --preset web --target talverin-web-page -j "$(nproc)"
echo "serving build/web/page on http://$address:$port/ (Ctrl-C stops)"
exec python3 -m http.server "$port" --bind "$address" --directory build/web/page
