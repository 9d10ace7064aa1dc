#!/usr/bin/env bash
# Redraws the web page's loading-screen wordmark (the game's name in its display face, as one
# SVG path) into frontends/web/index.html, between its wordmark markers, with the release
# build's tool. Run after a change of the display face.
#   scripts/make-wordmark.sh   (needs: cmake --preset release && cmake --build --preset release)
set -euo pipefail
cd "$(dirname "$0")/.."
svg=$(build/release/talverin-wordmark TALVERIN)
SVG="$svg" node -e '
const fs = require("fs");
const page = "frontends/web/index.html";
const text = fs.readFileSync(page, "utf8");
const marked = /<!--wordmark-->[^]*?<!--\/wordmark-->/;
if (!marked.test(text)) { console.error(page + " has no wordmark markers"); process.exit(1); }
fs.writeFileSync(page, text.replace(marked, "<!--wordmark-->" + process.env.SVG + "<!--/wordmark-->"));
'
echo "make-wordmark: $(printf %s "$svg" | wc -c) bytes into frontends/web/index.html"
