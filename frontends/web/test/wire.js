// What the page server sends for each of the page's files, asked as a browser asks: with
// brotli, with gzip only, and with no compression. For each answer: its status, headers, the
// bytes of its body as sent, and whether that body, decoded, is the file in the page folder
// (a stale .br or .gz beside a newer file shows here).
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const ASK = {br: 'br, gzip, deflate', gzip: 'gzip, deflate', identity: 'identity'};
const DECODE = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync};

function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: {'Accept-Encoding': acceptEncoding}}, (res) => {
      const chunks = [];
      res.on('data', (c) => chunks.push(c));
      res.on('end', () => resolve({status: res.statusCode, headers: res.headers, body: Buffer.concat(chunks)}));
    }).on('error', reject);
  });
}

// FILE is the path in the page folder; '' is the page itself (the folder's index.html).
async function askFor(baseUrl, pageFolder, file, how) {
  const answer = await get(new URL(file, baseUrl), ASK[how]);
  const encoding = answer.headers['content-encoding'];
  const decode = DECODE[encoding] || ((bytes) => bytes);
  let decoded = null;
  try {
    decoded = decode(answer.body);
  } catch (e) { /* stays null: not what it says it is */ }
  const onDisk = fs.readFileSync(path.join(pageFolder, file || 'index.html'));
  return {...answer, encoding: encoding || 'identity', bytes: answer.body.length,
          intact: decoded !== null && decoded.equals(onDisk)};
}

module.exports = {askFor};
