// The page's service worker. It keeps one build's files in a cache named by that build's content
// hash and serves the page from it, so an installed page starts without a network. A new build
// is taken whole or not at all: its files are checked against the digests stamped below, and it
// takes over only when the one page open asks (once that page has loaded everything), so no page
// ever runs on a mix of two builds' files. The build writes VERSION and FILES
// (frontends/web/tools/stamp_worker.js).
'use strict';
const VERSION = '@VERSION@';
const FILES = '@FILES@';  // path relative to this script -> SHA-256 of its bytes, hex
const CACHE = `talverin-${VERSION}`;
const SCOPE = new URL('./', self.location).pathname;

const hex = (buffer) => Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');

// Fetches every file of this build (revalidated, not from a stale HTTP cache) and keeps it only
// if all of them are this build's; a server that is half way through a deploy fails the install,
// and the browser tries again at a later visit.
async function fill() {
  const cache = await caches.open(CACHE);
  try {
    await Promise.all(Object.entries(FILES).map(async ([name, digest]) => {
      const response = await fetch(name, {cache: 'no-cache'});
      if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
      const got = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
      if (got !== digest) throw new Error(`${name} is not the file of build ${VERSION}`);
      await cache.put(name, response);
    }));
  } catch (error) {
    await caches.delete(CACHE);
    throw error;
  }
}

async function dropOtherBuilds() {
  const names = await caches.keys();
  await Promise.all(names.filter((n) => n.startsWith('talverin-') && n !== CACHE).map((n) => caches.delete(n)));
}

// A waiting build takes over when asked by the only page open: that page has all its files, and
// no other page is half loaded from the old build.
async function takeOver() {
  const windows = await self.clients.matchAll({type: 'window', includeUncontrolled: true});
  if (windows.length <= 1) await self.skipWaiting();
}

// The page itself for a navigation to the scope (with any query), the file for a request of one
// of this build's files, and the network for anything else.
async function answer(request) {
  const url = new URL(request.url);
  const isPage = request.mode === 'navigate' && (url.pathname === SCOPE || url.pathname === `${SCOPE}index.html`);
  const cache = await caches.open(CACHE);
  const cached = await cache.match(isPage ? './' : request, {ignoreSearch: isPage});
  return cached || fetch(request);
}

self.addEventListener('install', (event) => event.waitUntil(fill()));
self.addEventListener('activate', (event) => event.waitUntil(dropOtherBuilds()));
self.addEventListener('message', (event) => {
  if (event.data === 'take over') event.waitUntil(takeOver());
});
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(answer(request));
});
