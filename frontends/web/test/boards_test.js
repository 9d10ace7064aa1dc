// The boards page in Debian's chromium as a small phone, against a real talverin-server (SQLite, in a
// temporary folder, on a free port of 127.0.0.1, stopped by its PID). The page is served as it is
// deployed: the server's API under /v1/ on the page's own origin, through the page server's
// stand-in for the proxy. A short run is played and goes to the server, which replays it; the
// leaderboard screen then shows its rank. With the server stopped the next run waits in
// localStorage and the screen says it is offline; with the server back the run goes and counts.
// Prints one line per check and "N passed, M failed".
//
//   node frontends/web/test/boards_test.js PAGE_FOLDER SERVER
'use strict';
const path = require('path');
const fs = require('fs');
const os = require('os');
const net = require('net');
const {spawn} = require('child_process');
const {launchChromium, PHONE} = require('./chromium');
const {check, runChecks, waitFor, state} = require('./checks');
const {servePage} = require('../tools/page_server');

const [pageFolder, serverBinary] = process.argv.slice(2).map((p) => path.resolve(p));
// A small phone: SwiftShader draws every frame of the real-time play, and its cost goes with the pixels.
const SMALL_PHONE = {...PHONE, viewport: {width: 320, height: 568}};
const TABLE = {x: 160, y: 355};  // the middle of the table, where a tap reaches for the bills

const freePort = () => new Promise((resolve, reject) => {
  const probe = net.createServer();
  probe.once('error', reject);
  probe.listen(0, '127.0.0.1', () => {
    const {port} = probe.address();
    probe.close(() => resolve(port));
  });
});

// The server on PORT with its data in DATA, once it answers; stop() ends it by its PID.
async function startServer(port, data) {
  const child = spawn(serverBinary, ['--data-dir', data, '--host', '127.0.0.1', '--port', String(port), '--quiet'],
                      {stdio: ['ignore', 'ignore', 'inherit']});
  const exited = new Promise((resolve) => child.once('exit', resolve));
  for (let i = 0; i < 100; i++) {
    const up = await fetch(`http://127.0.0.1:${port}/v1/boards/score`).then((r) => r.ok, () => false);
    if (up) break;
    await new Promise((r) => setTimeout(r, 100));
  }
  return {
    pid: child.pid,
    stop: async () => {
      process.kill(child.pid, 'SIGTERM');
      await exited;
    },
  };
}

const texts = async (page) => ((await state(page)).texts || []).map((t) => t.text);

async function tapControl(page, pattern) {
  const found = (await page.evaluate(() => window.talverinControls())).find((c) => pattern.test(c.path));
  if (!found) return false;
  await page.touchscreen.tap(found.x + found.width / 2, found.y + found.height / 2);
  return true;
}

// A panel takes no tap in its first half second: waits until the control is on show a moment.
async function tapWhenReady(page, pattern, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const shown = (await page.evaluate(() => window.talverinControls())).some((c) => pattern.test(c.path));
    if (shown) {
      await page.waitForTimeout(700);
      return tapControl(page, pattern);
    }
    await page.waitForTimeout(100);
  }
  return false;
}

// From the menu: a run played until a blade cuts the hand, the revive declined and the money
// collected; the scene then reloads, which ends the recorded session. Its score.
async function playARun(page) {
  await tapWhenReady(page, /\/PlayButton$/);
  await waitFor(page, () => { const t = window.talverinState(); return t.isPlaying && t.stackCount > 0; });
  let s = await state(page);
  for (let i = 0; i < 600 && !s.isDead; i++) {
    if (s.screenName === 'bossreward') await tapControl(page, /\/ContinueButton$/);
    else await page.touchscreen.tap(TABLE.x, TABLE.y);
    await page.waitForTimeout(60);
    s = await state(page);
  }
  const score = s.score;
  const ended = s.isDead && await tapWhenReady(page, /\/NoThanksButton$/) && await tapWhenReady(page, /\/CollectButton$/);
  return ended ? score : null;
}

// Back on the menu after the reload (a new session), past the missions panel if it opens.
async function backToMenu(page) {
  const end = Date.now() + 30000;
  while (Date.now() < end) {
    const s = await state(page);
    if (s.screenName === 'menu') return true;
    if (s.screenName === 'missions') await tapControl(page, /DailyMissionsPanel\/CloseButton$/);
    else if (s.screenName === 'rateus') await tapControl(page, /RatePopupCanvas\/Dialog\/LaterButton$/);
    await page.waitForTimeout(300);
  }
  return false;
}

// The leaderboard screen, from the menu through the settings, and back.
async function openLeaderboard(page) {
  return await tapWhenReady(page, /\/SettingsButton$/) && await tapWhenReady(page, /\/LeaderboardButton$/);
}
async function closeLeaderboard(page) {
  await tapWhenReady(page, /LeaderboardScreen\/.*CloseButton$/);
  await tapWhenReady(page, /\/BackButton$/);
  return waitFor(page, () => window.talverinState().screenName === 'menu');
}

const boards = async (page) => (await state(page)).web.boards;

const started = Date.now();
const stamp = (what) => console.log(`     ${((Date.now() - started) / 1000).toFixed(1)} s: ${what}`);

async function main() {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'talverin-boards-web-'));
  const port = await freePort();
  const data = path.join(scratch, 'server');
  fs.mkdirSync(data);
  let server = await startServer(port, data);
  const site = await servePage(pageFolder, '127.0.0.1', 0, `http://127.0.0.1:${port}`);
  const browser = await launchChromium();
  try {
    const context = await browser.newContext(SMALL_PHONE);
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (e) => problems.push(e.message));
    await page.goto(site.url);
    const asked = await waitFor(page, () => window.talverinState && window.talverinState().consentPageOpen);
    check('the first session starts, recorded, and asks consent',
          asked && (await boards(page)).recording && await tapWhenReady(page, /\/ConsentScreen\/Panel\/AcceptButton$/),
          JSON.stringify(await boards(page)));
    await waitFor(page, () => window.talverinState().screenName === 'menu');

    stamp("menu");
    const score = await playARun(page);
    check('a run is played to its game over and collected', score !== null, `score ${score}`);
    const verified = await waitFor(page, () => {
      const b = window.talverinState().web.boards;
      return b.verdicts.length === 1 && b.waiting === 0;
    });
    const first = (await boards(page)).verdicts[0];
    check("the server replays the session and counts the run's score", verified && first.verified &&
          first.score === score, JSON.stringify(await boards(page)));
    check('the next session starts from a new ticket', await backToMenu(page) && (await boards(page)).recording);

    // The leaderboard screen: the public choice, then the run's rank.
    stamp("to the leaderboard");
    await openLeaderboard(page);
    await tapWhenReady(page, /\/ShowMe$/);
    const ranked = await waitFor(page, () => window.talverinState().texts.some((t) => t.text === 'You are #1'), null, 15000);
    check('the leaderboard screen shows the verified rank', ranked,
          `${(await state(page)).screenName}: ${(await texts(page)).join(' | ')}`);
    // Other phone shapes: the session takes each new size as it plays (and its journal records it).
    for (const viewport of [{width: 390, height: 844}, PHONE.viewport, SMALL_PHONE.viewport]) {
      await page.setViewportSize(viewport);
      await page.waitForTimeout(700);
      if (process.env.BOARDS_SHOTS)
        await page.screenshot({path: path.join(process.env.BOARDS_SHOTS, `ranked-${viewport.width}x${viewport.height}.png`)});
    }
    await closeLeaderboard(page);

    // The server goes away: the next run waits in localStorage, the screen says it is offline.
    stamp("server stops");
    await server.stop();
    const offlineScore = await playARun(page);
    const queued = await waitFor(page, () => window.talverinState().web.boards.waiting === 1, null, 15000);
    const stored = await page.evaluate(() => window.localStorage.getItem('talverin.boards') || '');
    check('offline, the run waits in localStorage', offlineScore !== null && queued && /run-00000001-/.test(stored),
          `score ${offlineScore}, ${JSON.stringify(await boards(page))}`);
    await backToMenu(page);
    await openLeaderboard(page);
    const offline = await waitFor(page,
                                  () => window.talverinState().texts.some((t) => t.text === 'Offline: showing your best'),
                                  null, 15000);
    check('the leaderboard screen says it is offline', offline,
          `${(await state(page)).screenName}: ${(await texts(page)).join(' | ')}`);
    if (process.env.BOARDS_SHOTS) await page.screenshot({path: path.join(process.env.BOARDS_SHOTS, 'offline.png')});

    // The server comes back on its folder: the waiting run goes, once, and counts.
    stamp("server back");
    server = await startServer(port, data);
    const sent = await waitFor(page, () => {
      const b = window.talverinState().web.boards;
      return b.waiting === 0 && b.verdicts.length === 2;
    }, null, 60000);
    const second = (await boards(page)).verdicts[1];
    check('with the server back the waiting run goes and is verified', sent && second && second.verified &&
          second.score === offlineScore, JSON.stringify(await boards(page)));
    stamp("done");
    const cachedApi = await page.evaluate(async () => {
      const urls = [];
      for (const name of await caches.keys()) urls.push(...(await (await caches.open(name)).keys()).map((r) => r.url));
      return urls.filter((u) => u.includes('/v1/'));
    });
    check("the page's service worker keeps none of the API's answers", cachedApi.length === 0, cachedApi.join(', '));
    check('no script error on the page', problems.length === 0, problems.join('; '));
    await context.close();
  } finally {
    await browser.close();
    await site.close();
    await server.stop().catch(() => {});
    fs.rmSync(scratch, {recursive: true, force: true});
  }
}

runChecks(main);
