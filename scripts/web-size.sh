#!/usr/bin/env bash
# Prints the sizes of the files a first visit loads: raw, and as the server sends them, the
# build's .gz (zopfli) and .br (brotli -q 11) beside each (the PNG icon goes as it is); then
# the totals against the 400 KB budget (gzipped); fails when the gzipped total is over it.
#   scripts/web-size.sh [PAGE_FOLDER]   (default build/web/page)
set -euo pipefail
dir=${1:-build/web/page}
total_raw=0
total_gz=0
total_br=0
for f in talverin.wasm talverin.js talverin.data index.html sw.js manifest.webmanifest icons/icon-48.png; do
  raw=$(stat -c %s "$dir/$f")
  gz=$raw
  br=$raw
  if [ -f "$dir/$f.gz" ]; then gz=$(stat -c %s "$dir/$f.gz"); fi
  if [ -f "$dir/$f.br" ]; then br=$(stat -c %s "$dir/$f.br"); fi
  total_raw=$((total_raw + raw))
  total_gz=$((total_gz + gz))
  total_br=$((total_br + br))
  printf 'web size: %-20s %8d bytes raw %8d gzipped %8d brotli\n' "$f" "$raw" "$gz" "$br"
done
budget=409600
printf 'web size: %-20s %8d bytes raw %8d gzipped %8d brotli (budget %d gzipped)\n' total "$total_raw" "$total_gz" "$total_br" "$budget"
if [ "$total_gz" -gt "$budget" ]; then
  echo "web size: the page is over its budget by $((total_gz - budget)) bytes gzipped" >&2
  exit 1
fi
