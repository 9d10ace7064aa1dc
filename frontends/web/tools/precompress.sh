#!/usr/bin/env bash
# Writes FILE.gz and FILE.br (brotli -q 11) beside each of the page's files a server sends
# compressed (not the PNGs: they are compressed already). The .gz is plain gzip that zopfli
# packs about 5% tighter than gzip -9.
#   frontends/web/tools/precompress.sh PAGE_DIR
set -euo pipefail
dir=$1
for f in "$dir"/*.html "$dir"/*.js "$dir"/*.wasm "$dir"/*.data "$dir"/*.webmanifest; do
  zopfli -c "$f" >"$f.gz"
  brotli -q 11 -k -f -- "$f"
done
