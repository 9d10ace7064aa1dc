#!/usr/bin/env bash
# Installs the npm packages package-lock.json pins (playwright-core, http-server, terser) when
# node_modules is missing or older than the lock. No browser is downloaded.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! [ -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts
fi
