// Serves the built page with npm's http-server (pinned in package-lock.json): the .br or .gz the
// build wrote beside a file when the browser accepts it (brotli first), with the file's own type
// (wasm as application/wasm) and Content-Encoding. Every response says no-cache: the names carry
// no version, so the browser revalidates (a 304 when unchanged) and the service worker keeps the
// offline copies. No directory listings, no dotfiles. With a boards server (BOARDS, as
// http://host:port) it also stands in for the proxy a boards page is deployed behind: requests
// under /v1/ go to that server, and when it cannot be reached the answer is 502.
//   node frontends/web/tools/page_server.js PAGE_DIR [ADDRESS] [PORT] [BOARDS]   (default 127.0.0.1 8080)
'use strict';
const http = require('http');
const {createServer} = require('http-server');

function forwardToBoards(target) {
  const base = new URL(target);
  return (req, res) => {
    if (!req.url.startsWith('/v1/')) return res.emit('next');
    const headers = {...req.headers, host: base.host};
    const upstream = http.request({host: base.hostname, port: base.port, method: req.method, path: req.url, headers},
                                  (answer) => {
                                    res.writeHead(answer.statusCode, answer.headers);
                                    answer.pipe(res);
                                  });
    upstream.on('error', () => {
      if (res.headersSent) return res.destroy();
      res.writeHead(502, {'Content-Type': 'application/json', 'Cache-Control': 'no-store'});
      res.end('{"error":"unavailable","message":"The boards cannot be reached right now."}');
    });
    req.pipe(upstream);
  };
}

// Resolves to {url, http, close()} once listening (http: node's server, for a test to watch the
// requests); port 0 picks a free one.
function servePage(root, address = '127.0.0.1', port = 0, boards = '') {
  const server = createServer({
    before: boards ? [forwardToBoards(boards)] : [],
    root,
    gzip: true,
    brotli: true,
    cache: 'no-cache',
    showDir: 'false',
    showDotfiles: false,
    headers: {'Vary': 'Accept-Encoding', 'X-Content-Type-Options': 'nosniff'},
  });
  return new Promise((resolve, reject) => {
    server.server.once('error', reject);
    server.listen(port, address, () => {
      const bound = server.server.address();
      resolve({
        url: `http://${bound.family === 'IPv6' ? `[${bound.address}]` : bound.address}:${bound.port}/`,
        http: server.server,
        close: () => new Promise((done) => server.server.close(done)),
      });
    });
  });
}

module.exports = {servePage};

if (require.main === module) {
  const [root, address = '127.0.0.1', port = '8080', boards = ''] = process.argv.slice(2);
  if (!root) {
    console.error('usage: node page_server.js PAGE_DIR [ADDRESS] [PORT] [BOARDS]');
    process.exit(2);
  }
  servePage(root, address, Number(port), boards).then(({url}) => console.log(`serving ${root} on ${url} (Ctrl-C stops)`),
                                               (e) => { console.error(`page server: ${e.message}`); process.exit(1); });
}
