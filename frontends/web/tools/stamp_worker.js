// Writes the page's service worker (PAGE_DIR/sw.js) from its source, stamped with this build:
// the SHA-256 of each file it keeps offline, and the build's version, a hash over those; then
// compacted by terser, as talverin.js is.
//   node frontends/web/tools/stamp_worker.js WORKER_SOURCE PAGE_DIR
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const path = require('path');
const { minify } = require(path.join(__dirname, '..', '..', '..', 'node_modules', 'terser'));

// What the page needs to start and play offline (the page itself is the scope's './').
const OFFLINE_FILES = {
  './': 'index.html',
  'talverin.js': 'talverin.js',
  'talverin.wasm': 'talverin.wasm',
  'talverin.data': 'talverin.data',
  'manifest.webmanifest': 'manifest.webmanifest',
  'icons/icon-48.png': 'icons/icon-48.png',
};

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

const [source, pageDir] = process.argv.slice(2);
if (!source || !pageDir) {
  console.error('usage: node stamp_worker.js WORKER_SOURCE PAGE_DIR');
  process.exit(2);
}
const files = {};
for (const [url, file] of Object.entries(OFFLINE_FILES)) files[url] = sha256(fs.readFileSync(path.join(pageDir, file)));
const version = sha256(JSON.stringify(files)).slice(0, 16);
const text = fs.readFileSync(source, 'utf8');
if (!text.includes("'@VERSION@'") || !text.includes("'@FILES@'")) {
  console.error(`${source}: no '@VERSION@' or '@FILES@' to stamp`);
  process.exit(1);
}
const stamped = text.replace("'@VERSION@'", JSON.stringify(version)).replace("'@FILES@'", JSON.stringify(files, null, 2));
minify(stamped, { compress: true, mangle: true }).then(
  (result) => {
    fs.writeFileSync(path.join(pageDir, 'sw.js'), result.code);
    console.log(`service worker: build ${version}, ${Object.keys(files).length} files kept offline`);
  },
  (error) => {
    console.error(`${source}: ${error.message}`);
    process.exit(1);
  });
