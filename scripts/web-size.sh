#!/usr/bin/env bash
# Prints the web page's files raw and gzipped (gzip -9, as a server would send them) and
# the total against the 400 KB budget; fails when the total is over it.
#   scripts/web-size.sh [PAGE_FOLDER]   (default build/web/page)
set -euo pipefail
dir=${1:-build/web/page}
total_raw=0
total_gz=0
for f in talverin.wasm talverin.js talverin.data index.html; do
  raw=$(stat -c %s "$dir/$f")
  gz=$(gzip -9 -c "$dir/$f" | wc -c)
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  printf 'web size: %-14s %8d bytes raw %8d gzipped\n' "$f" "$raw" "$gz"
done
budget=409600
printf 'web size: %-14s %8d bytes raw %8d gzipped (budget %d)\n' total "$total_raw" "$total_gz" "$budget"
if [ "$total_gz" -gt "$budget" ]; then
  echo "web size: the page is over its budget by $((total_gz - budget)) bytes" >&2
  exit 1
fi
