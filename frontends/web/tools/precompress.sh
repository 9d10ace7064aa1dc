#!/usr/bin/env bash
# Writes FILE.gz (gzip -9) and FILE.br (brotli -q 11) beside each of the page's files a server
# sends compressed (not the PNGs: they are compressed already).
#   frontends/web/tools/precompress.sh PAGE_DIR
set -euo pipefail
dir=$1
for f in "$dir"/*.html "$dir"/*.js "$dir"/*.wasm "$dir"/*.data "$dir"/*.webmanifest; do
  gzip -9 -n -k -f -- "$f"
  brotli -q 11 -k -f -- "$f"
done
