// The web page in Debian's chromium, headless, as a phone: touch only, 540x960.
// It loads the page, taps play, taps until the hand brings back the first bill,
// checks the picture and the game's state, plays the run out, collects the
// money and reloads, reloads with the store damaged, shares from the trophy room, hides the page and widens
// the window; then a phone that shares files, the page with storage that
// refuses writes, and with no WebGL; then what the server sends for each file
// (type, compression, cache headers), and the page as an installed app: its
// manifest and icons, a load and a run offline, and a new build deployed over
// it. Prints one line per check, the load timings, the bytes over the wire,
// and "N passed, M failed". The page is served from a copy of PAGE_FOLDER.
//
//   node frontends/web/test/browser_test.js [PAGE_FOLDER]   (default build/web/page)
// CHROMIUM names the browser (default: chromium on the PATH).
'use strict';
const path = require('path');
const fs = require('fs');
const os = require('os');
const {launchChromium, launchPhoneWithProfile, PHONE} = require('./chromium');
const {check, runChecks, waitFor, state} = require('./checks');
const {servePage} = require('../tools/page_server');
const {askFor} = require('./wire');
const {makeNextBuild, deploy, cacheOf, buildsOfPage} = require('./next_build');
const {decodePng} = require('./png');

const pageFolder = path.resolve(process.argv[2] || path.join(__dirname, '../../../build/web/page'));
const STORE_KEY = 'talverin.prefs';

// Watches what the page does with input and the vibration motor, from before its scripts run.
function recordPage() {
  window.__mouseEvents = 0;
  for (const type of ['mousedown', 'mouseup', 'click'])
    window.addEventListener(type, () => { window.__mouseEvents++; }, true);
  window.__vibrations = [];
  navigator.vibrate = (pattern) => { window.__vibrations.push(pattern); return true; };
}

async function openPage(context, url) {
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  await page.goto(url);
  return {page, problems};
}

const controls = (page) => page.evaluate(() => window.talverinControls());
const storedText = (page) => page.evaluate((key) => window.localStorage.getItem(key), STORE_KEY);

// The integer stored under a key in the store's text form ("i key value" lines).
function storedInt(text, key) {
  const m = text && text.match(new RegExp(`^i ${key} (-?\\d+)$`, 'm'));
  return m ? Number(m[1]) : undefined;
}

async function tapControl(page, pattern) {
  const found = (await controls(page)).find((c) => pattern.test(c.path));
  if (!found) return false;
  await page.touchscreen.tap(found.x + found.width / 2, found.y + found.height / 2);
  return true;
}

// Waits until a control matching pattern can be tapped, and taps it.
async function tapWhenShown(page, pattern, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (await tapControl(page, pattern)) return true;
    await page.waitForTimeout(100);
  }
  return false;
}

// Pixels of the play area in the bills' green (hue about 130 degrees, saturated), and the
// number of distinct colours on screen.
function lookAt(png) {
  const {width, height, rgba} = decodePng(png);
  let green = 0;
  const colours = new Set();
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const i = (y * width + x) * 4;
      const r = rgba[i], g = rgba[i + 1], b = rgba[i + 2];
      if ((x + y) % 3 === 0) colours.add((r >> 3) << 10 | (g >> 3) << 5 | (b >> 3));
      const max = Math.max(r, g, b), min = Math.min(r, g, b);
      if (max !== g || max < 70 || (max - min) / max < 0.4) continue;
      const hue = 120 + 60 * (b - r) / (max - min);
      if (hue >= 115 && hue <= 145 && y > 0.3 * height && y < 0.86 * height) green++;
    }
  }
  return {green, colours: colours.size};
}

// A panel that opens by itself takes no tap in its first half second: waits until a control
// matching pattern has been on show a moment, and taps it.
async function tapWhenReady(page, pattern, timeout = 15000) {
  const end = Date.now() + timeout;
  while (Date.now() < end && !(await controls(page)).some((c) => pattern.test(c.path))) await page.waitForTimeout(100);
  await page.waitForTimeout(700);
  return tapControl(page, pattern);
}

// Answers the consent page that a first load shows (where the store holds no decision yet).
async function answerConsent(page, answer = 'Accept') {
  const asked = await waitFor(page, () => window.talverinState().consentPageOpen, null, 15000);
  return asked && await tapWhenReady(page, new RegExp(`/ConsentScreen/Panel/${answer}Button$`)) &&
      await waitFor(page, () => !window.talverinState().consentPageOpen, null, 5000);
}

// The first run's cue over the hand, if it shows: its words.
const grabCue = (s) => s.texts.map((t) => t.text).find((t) => /^(TAP|HOLD) TO GRAB$/.test(t));

// Taps the middle of the table, in a run in play, until the hand brings a bill back beyond the
// score `from`. A blade may take the hand first (a real run's timing): then the page is
// reloaded and a run started again, up to twice. Returns the game's state.
async function grabBill(page, from) {
  let s;
  for (let attempt = 0; ; attempt++) {
    await waitFor(page, () => { const t = window.talverinState(); return t.isPlaying && t.stackCount > 0; });
    s = await state(page);
    for (let i = 0; i < 80 && s.score === from && !s.isDead; i++) {
      await page.touchscreen.tap(270, 600);
      await page.waitForTimeout(150);
      s = await state(page);
    }
    if (s.score > from || attempt === 2) return s;
    from = 0;
    console.log(`     (cut before a bill; reloading for attempt ${attempt + 2})`);
    await page.reload();
    await waitFor(page, () => window.talverinState && window.talverinState().screenName === 'menu');
    await tapControl(page, /\/PlayButton$/);
    await waitFor(page, () => window.talverinState().screenName === 'play');
  }
}

async function playFirstRun(page) {
  check('the menu shows first', await waitFor(page, () => window.talverinState().screenName === 'menu'));
  const atStart = await storedText(page);
  check('the store is in localStorage after the first frames', atStart && atStart.startsWith('talverin-prefs 1'),
        atStart ? `${atStart.length} characters` : 'nothing stored');
  const persistent = await page.evaluate(() => window.talverinStoragePersistent);
  check('the page asked for persistent storage', typeof persistent === 'boolean', String(persistent));
  // A held touch stays held until it lifts (on the menu, where no control is).
  const touch = await page.context().newCDPSession(page);
  const point = [{x: 270, y: 300, id: 7}];
  await touch.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point});
  await page.waitForTimeout(400);
  const held = (await state(page)).web.pointerHeld;
  await touch.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  const lifted = await waitFor(page, () => !window.talverinState().web.pointerHeld, null, 3000);
  check('a held touch holds until it lifts', held && lifted, `held ${held}, lifted ${lifted}`);
  // A touch the system takes (touchcancel) lifts where no control is: on the play control it starts nothing.
  const play = (await controls(page)).find((c) => /\/PlayButton$/.test(c.path));
  await touch.send('Input.dispatchTouchEvent', {type: 'touchStart',
    touchPoints: [{x: play.x + play.width / 2, y: play.y + play.height / 2, id: 8}]});
  await page.waitForTimeout(300);
  await touch.send('Input.dispatchTouchEvent', {type: 'touchCancel', touchPoints: []});
  await page.waitForTimeout(500);
  const afterCancel = await state(page);
  check('a cancelled touch on the play control starts nothing',
        afterCancel.screenName === 'menu' && !afterCancel.web.pointerHeld,
        `${afterCancel.screenName}, held ${afterCancel.web.pointerHeld}`);
  check('the play control is on the page', await tapControl(page, /\/PlayButton$/));
  check('a touch on it starts the run', await waitFor(page, () => window.talverinState().screenName === 'play'));
  check('the first touch starts the sound', await waitFor(page, () => window.talverinState().web.audio, null, 5000));

  // The step's stack is on the table before the first grab (after it, a first step's single bill
  // is in flight and may be off screen).
  await waitFor(page, () => { const t = window.talverinState(); return t.isPlaying && t.stackCount > 0; });
  await page.waitForTimeout(300);
  const picture = lookAt(await page.screenshot());
  check('the screenshot is a picture, not a blank', picture.colours > 40, `${picture.colours} colours`);
  check("the bills' green is on screen", picture.green > 400, `${picture.green} green pixels`);
  let s = await state(page);
  const cue = grabCue(s);
  check('a first run shows the grab cue in the words of its scheme', !!cue, cue);

  // Return right after PLAY, before any other touch: the hidden PLAY holds no selection.
  for (let i = 0; i < 20 && s.score === 0 && !s.isDead; i++) {
    await page.keyboard.press('Enter');
    await page.waitForTimeout(350);
    s = await state(page);
  }
  check('the Return key right after PLAY sends the hand', s.score > 0 || s.isDead, `score ${s.score}, dead ${s.isDead}`);
  check('the cue goes with the first reach', !grabCue(s) && storedInt(await storedText(page), 'grabHintSeen') === 1);

  const afterReturn = s.isDead ? 0 : s.score;
  s = await grabBill(page, afterReturn);
  if (!check('a tap grabs a bill', s.score > afterReturn && !s.isDead, `score ${s.score}, dead ${s.isDead}`))
    return null;
  const vibrations = await page.evaluate(() => window.__vibrations);
  check('collecting a bill vibrates the phone', vibrations.length > 0, JSON.stringify(vibrations));
  check('touches make no mouse events', (await page.evaluate(() => window.__mouseEvents)) === 0);

  // Plays on until a blade cuts the hand, declines the revive and collects the run's money. A
  // boss beaten on the way waits on its reward panel, which the player leaves by CONTINUE.
  for (let i = 0; i < 400 && !s.isDead; i++) {
    if (s.screenName === 'bossreward') await tapWhenShown(page, /\/ContinueButton$/, 5000);
    else await page.touchscreen.tap(270, 600);
    await page.waitForTimeout(120);
    s = await state(page);
  }
  if (!check('the run ends under a blade', s.isDead, `${s.screenName}, step ${s.roundStep}, score ${s.score}`)) return null;
  const earned = s.score;
  check('the revive offer is declined', await tapWhenReady(page, /\/NoThanksButton$/));
  check('the money is collected', await tapWhenReady(page, /\/CollectButton$/));
  const banked = await waitFor(page, (want) => window.talverinState().money >= want, earned, 15000);
  const {balance, agreed, stored} = await settledBalance(page);
  check('the money earned reaches the balance', banked, `balance ${balance}, earned in the run ${earned}`);
  check('the balance is stored in localStorage', agreed && stored >= earned, `stored ${stored}`);
  return banked && agreed ? stored : null;
}

// Missions completed and the levels they give may pay on top of a run: the balance once it
// has stopped moving, and whether the store holds it.
async function settledBalance(page) {
  let balance = (await state(page)).money;
  for (let still = 0; still < 10; ) {
    await page.waitForTimeout(100);
    const now = (await state(page)).money;
    still = now === balance ? still + 1 : 0;
    balance = now;
  }
  const agreed = await waitFor(page, () => {
    const m = (window.localStorage.getItem('talverin.prefs') || '').match(/^i currentMoney (-?\d+)$/m);
    return m && Number(m[1]) === window.talverinState().money;
  }, null, 5000);
  return {balance, agreed, stored: storedInt(await storedText(page), 'currentMoney')};
}

// The second run of a visit opens the rate-us prompt where the player is already tapping: a tap
// in its first moment answers nothing, the run waits under it, and a later tap answers.
async function rateUsAtTheSecondRun(page) {
  await waitFor(page, () => window.talverinState().screenName === 'missions', null, 15000);
  await tapWhenReady(page, /DailyMissionsPanel\/CloseButton$/);
  await waitFor(page, () => window.talverinState().screenName === 'menu');
  await tapWhenShown(page, /\/PlayButton$/);
  const opened = await waitFor(page, () => window.talverinState().screenName === 'rateus', null, 5000);
  const early = opened && await tapControl(page, /RatePopupCanvas\/Dialog\/DeclineButton$/);
  await page.waitForTimeout(200);
  const after = await state(page);
  check('a tap in the rate-us prompt\'s first moment answers nothing',
        early && after.screenName === 'rateus' && storedInt(await storedText(page), 'RateUs') === undefined,
        `${after.screenName}, RateUs ${storedInt(await storedText(page), 'RateUs')}`);
  await page.waitForTimeout(1500);
  const waited = await state(page);
  check('the run waits under the prompt', waited.stackCount > 0 && waited.screenName === 'rateus');
  await tapControl(page, /RatePopupCanvas\/Dialog\/LaterButton$/);
  const started = await waitFor(page, () => window.talverinState().screenName === 'play', null, 5000);
  check('a tap after it answers, and the run goes on', started &&
        storedInt(await storedText(page), 'RateUs') === 1 && !grabCue(await state(page)));
  // The run's start may have completed a mission: the balance a reload must keep.
  const {agreed, stored} = await settledBalance(page);
  return agreed ? stored : null;
}

// Serves a copy of the page folder (the test deploys a second build over it) with the page
// server, on 127.0.0.1 only. `log` lists the paths asked, in order, `wireBytes()` the bytes the
// server has written so far, headers included.
async function serveCopy(pageFolder, site) {
  fs.cpSync(pageFolder, site, {recursive: true});
  const server = await servePage(site);
  const log = [], sockets = [];
  let acceptEncoding = '';
  server.http.on('connection', (socket) => sockets.push(socket));
  server.http.on('request', (req) => {
    const name = decodeURIComponent(new URL(req.url, server.url).pathname);
    if (name === '/' && !acceptEncoding) acceptEncoding = req.headers['accept-encoding'] || 'none';
    log.push(name);
  });
  const wireBytes = () => sockets.reduce((sum, socket) => sum + socket.bytesWritten, 0);
  return {...server, log, wireBytes, acceptEncoding: () => acceptEncoding};
}

// The page's files as the server sends them: its type, compressed where that helps, and always
// revalidated (the names carry no version).
const SERVED_AS = [
  ['', 'text/html', true], ['talverin.js', 'application/javascript', true],
  ['talverin.wasm', 'application/wasm', true], ['talverin.data', 'application/octet-stream', true],
  ['sw.js', 'application/javascript', true], ['manifest.webmanifest', 'application/manifest+json', true],
  ['icons/icon-48.png', 'image/png', false], ['icons/icon-180.png', 'image/png', false],
  ['icons/icon-192.png', 'image/png', false], ['icons/icon-512.png', 'image/png', false],
  ['icons/icon-maskable-512.png', 'image/png', false],
];
// What a first visit loads: the page's own files, the worker, and what the browser asks for itself.
const FIRST_VISIT = ['', 'talverin.js', 'talverin.wasm', 'talverin.data', 'sw.js', 'manifest.webmanifest',
                     'icons/icon-48.png'];

async function checkServedFiles(server, site) {
  const bodyBytes = {br: 0, gzip: 0, identity: 0};
  for (const [file, type, compressed] of SERVED_AS) {
    const answers = {};
    for (const how of ['br', 'gzip', 'identity']) answers[how] = await askFor(server.url, site, file, how);
    const wrong = Object.entries(answers).filter(([how, a]) =>
      a.status !== 200 || !a.intact || a.headers['content-type'].split(';')[0] !== type ||
      a.encoding !== (compressed ? how : 'identity') || a.headers['cache-control'] !== 'no-cache' ||
      !/accept-encoding/i.test(a.headers.vary || ''));
    check(`${file || 'the page'} goes as ${type}${compressed ? ', br or gzip as asked' : ''}, revalidated`,
          wrong.length === 0, wrong.map(([how, a]) => `asked ${how}: ${a.status} ${a.headers['content-type']} ` +
              `${a.encoding} intact ${a.intact}, cache ${a.headers['cache-control']}, vary ${a.headers.vary}`).join('; '));
    if (FIRST_VISIT.includes(file)) for (const how of Object.keys(bodyBytes)) bodyBytes[how] += answers[how].bytes;
  }
  check('a first visit stays within the budget gzipped', bodyBytes.gzip <= 409600, `${bodyBytes.gzip} bytes`);
  return bodyBytes;
}

// Hides or shows the page as a phone does when the player leaves it or comes back.
const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', {configurable: true, get: () => h});
  Object.defineProperty(document, 'visibilityState', {configurable: true, get: () => (h ? 'hidden' : 'visible')});
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

// Runs fn with the page hidden (the game pauses and draws nothing). Headless chromium drawing the
// game without pause on SwiftShader starves the browser's check for a new service worker, which
// then never starts; a phone drawing at its display's rate leaves it room.
async function whileHidden(page, fn) {
  await setHidden(page, true);
  try {
    return await fn();
  } finally {
    await setHidden(page, false);
  }
}

// Waits until the page's service worker is active with its build's files cached; the names of
// the caches, or null.
async function keptOffline(page, timeout = 30000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    const kept = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      if (!registration || !registration.active || registration.active.state !== 'activated' ||
          registration.installing || registration.waiting) return null;
      const names = await caches.keys();
      const counts = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
      return counts.length && counts.every((c) => c === 6) ? names : null;
    });
    if (kept) return kept;
    await page.waitForTimeout(200);
  }
  return null;
}

// Until the worker is neither installing nor waiting, and the caches are WANT (an array); the caches.
async function cachesBecome(page, want, timeout = 30000) {
  const end = Date.now() + timeout;
  let names = [];
  while (Date.now() < end) {
    names = await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return registration.installing || registration.waiting ? null : caches.keys();
    });
    if (names && names.join() === want.join()) break;
    await page.waitForTimeout(200);
  }
  return names;
}

// Whether the server is asked for NAME (within 15 s) after its log's entry SINCE.
async function serverAsked(page, server, since, name) {
  for (let i = 0; i < 150 && !server.log.slice(since).includes(name); i++) await page.waitForTimeout(100);
  return server.log.slice(since).includes(name);
}

// Reloads the page (or not), and whether it draws and reaches the menu.
async function loadsAndDraws(page, reload = true) {
  if (reload) await page.reload();
  const drawn = await waitFor(page, () => window.talverinFirstFrameMs || window.talverinFailure);
  return drawn && !(await page.evaluate(() => window.talverinFailure)) &&
      await waitFor(page, () => window.talverinState().screenName === 'menu');
}

// A phone's browser with its profile in PROFILE, open on the page: fn(context, page), then closed.
async function withPhoneProfile(profile, url, problems, fn) {
  const context = await launchPhoneWithProfile(profile);
  try {
    const page = context.pages()[0] || await context.newPage();
    page.on('pageerror', (e) => problems.push(e.message));
    await page.goto(url);
    await fn(context, page);
  } finally {
    await context.close();
  }
}

// The page as an app on a phone: a browser with a profile (only that one judges whether a page
// is installable) opens it; its manifest and icons are checked, its worker keeps it; it is
// loaded and played offline; then a second build is deployed over it, first half way.
async function checkInstalledApp(server, site, pageFolder, scratch) {
  const profile = path.join(scratch, 'profile');
  const problems = [];
  const firstCache = cacheOf(site);
  await withPhoneProfile(profile, server.url, problems, async (context, page) => {
    await answerConsent(page, 'Accept');
    const kept = await keptOffline(page);
    check("the service worker keeps the build's files in a cache named by its hash",
          kept && kept.join() === firstCache, JSON.stringify(kept));

    const cdp = await context.newCDPSession(page);
    const {url: manifestUrl, errors, data} = await cdp.send('Page.getAppManifest');
    const manifest = data ? JSON.parse(data) : {icons: []};
    const hasIcon = (sizes, purpose) =>
      manifest.icons.some((i) => i.sizes === sizes && (i.purpose || 'any').split(' ').includes(purpose));
    check('the manifest is valid and names a portrait app with its colours and icons',
          errors.length === 0 && manifest.name === 'Talverin' && manifest.short_name && manifest.start_url &&
          ['fullscreen', 'standalone'].includes(manifest.display) && manifest.orientation === 'portrait' &&
          manifest.theme_color && manifest.background_color &&
          hasIcon('192x192', 'any') && hasIcon('512x512', 'any') && hasIcon('512x512', 'maskable'),
          JSON.stringify(errors.length ? errors : manifest));
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    check('the browser finds the page installable as an app', installabilityErrors.length === 0,
          JSON.stringify(installabilityErrors));
    const icons = manifest.icons.map((i) => ({href: new URL(i.src, manifestUrl).href, sizes: i.sizes}));
    const links = await page.evaluate(() => [...document.querySelectorAll('link[rel=icon], link[rel=apple-touch-icon]')]
                                             .map((l) => ({href: l.href, sizes: l.sizes.value, rel: l.rel})));
    const loaded = await page.evaluate((list) => Promise.all(list.map(({href, sizes}) => new Promise((resolve) => {
      const image = new Image();
      image.onload = () => resolve({href, sizes, got: `${image.naturalWidth}x${image.naturalHeight}`});
      image.onerror = () => resolve({href, sizes, got: 'not loaded'});
      image.src = href;
    }))), [...icons, ...links]);
    check("the manifest's icons, the favicon and the touch icon load at their sizes",
          links.map((l) => l.rel).sort().join() === 'apple-touch-icon,icon' && loaded.every((i) => i.got === i.sizes),
          JSON.stringify(loaded.filter((i) => i.got !== i.sizes)));

    // Offline: the worker alone starts the page, and the game plays.
    await context.setOffline(true);
    const asked = server.log.length;
    check('offline, a second load reaches the menu', await loadsAndDraws(page));
    const started = await tapWhenShown(page, /\/PlayButton$/) &&
        await waitFor(page, () => window.talverinState().screenName === 'play');
    const s = started ? await grabBill(page, 0) : {};
    check('and plays: the run starts and a tap grabs a bill', s.score >= 100, `score ${s.score}, dead ${s.isDead}`);
    check('nothing offline reaches the server', server.log.length === asked, server.log.slice(asked).join());
    await context.setOffline(false);

    // A new build. While a deploy is half done (the page and worker new, the rest old) it is
    // refused whole; once it is all there the worker takes it beside the running page, and the
    // next start is the new build, every file of it.
    const next = path.join(scratch, 'next');
    makeNextBuild(pageFolder, next, 'next');
    const nextCache = cacheOf(next);
    deploy(next, site, ['sw.js', 'index.html']);
    const halfAsked = server.log.length;
    const halfMenu = await loadsAndDraws(page);
    const onHalf = await page.evaluate(buildsOfPage);
    const [tried, halfCaches] = await whileHidden(page, async () =>
      [await serverAsked(page, server, halfAsked, '/talverin.wasm'), await cachesBecome(page, [firstCache])]);
    check('a half-deployed build is refused: the page and its cache stay the first build',
          halfMenu && tried && onHalf.page === 'first' && onHalf.script === 'first' && halfCaches.join() === firstCache,
          `${JSON.stringify(onHalf)}, worker fetched the new files: ${tried}, caches ${halfCaches}`);

    deploy(next, site, SERVED_AS.map(([file]) => file || 'index.html'));
    const wholeMenu = await loadsAndDraws(page);
    const during = await page.evaluate(buildsOfPage);
    const wholeCaches = await whileHidden(page, () => cachesBecome(page, [nextCache]));
    check('deployed whole, the new build replaces the old cache while the page runs the old',
          wholeMenu && during.page === 'first' && during.script === 'first' && wholeCaches.join() === nextCache,
          `${JSON.stringify(during)}, caches ${wholeCaches}`);
    const nextMenu = await loadsAndDraws(page);
    const after = await page.evaluate(buildsOfPage);
    check('after a reload the page is the new build, every file of it, and reaches the menu',
          nextMenu && after.page === 'next' && after.script === 'next', JSON.stringify(after));
  });
  check('no script errors as an app', problems.length === 0, problems.join('; '));
}

async function main() {
  for (const file of ['index.html', 'talverin.js', 'talverin.wasm', 'talverin.data'])
    if (!fs.existsSync(path.join(pageFolder, file))) throw new Error(`${pageFolder}/${file} is missing: build the web preset`);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'talverin-browser-test-'));
  const site = path.join(scratch, 'site');
  const server = await serveCopy(pageFolder, site);
  const browser = await launchChromium();
  const timings = [];
  let firstVisitBytes = 0, bodyBytes = {};
  let frameRate = 0, frameCost = {stepMs: 0, drawMs: 0};
  try {
    // The page as a player first meets it.
    const context = await browser.newContext(PHONE);
    await context.addInitScript(recordPage);
    const {page, problems} = await openPage(context, server.url);
    const drawn = await waitFor(page, () => window.talverinFirstFrameMs || window.talverinFailure);
    const failure = await page.evaluate(() => window.talverinFailure);
    if (!check('the page draws its first frame', drawn && !failure, failure)) throw new Error('the page did not start');
    timings.push(await page.evaluate(() => window.talverinFirstFrameMs));
    check('the loading bar is gone once the game draws',
          await page.evaluate(() => getComputedStyle(document.getElementById('loading')).display === 'none'));
    const layout = await page.evaluate(() => {
      const c = document.getElementById('canvas').getBoundingClientRect();
      const se = document.scrollingElement;
      const meta = document.querySelector('meta[name=viewport]').content;
      return {canvas: [c.left, c.top, c.width, c.height], scroll: [se.scrollWidth, se.scrollHeight],
              touchAction: getComputedStyle(document.getElementById('canvas')).touchAction,
              select: getComputedStyle(document.body).userSelect, meta,
              drawing: [document.getElementById('canvas').width, document.getElementById('canvas').height]};
    });
    check('the canvas fills the phone screen', layout.canvas.join() === '0,0,540,960', layout.canvas.join());
    check('the drawing buffer matches the screen', layout.drawing.join() === '540,960', layout.drawing.join());
    check('nothing scrolls', layout.scroll[0] <= 540 && layout.scroll[1] <= 960, layout.scroll.join());
    check('no panning, zooming or text selection',
          layout.touchAction === 'none' && layout.select === 'none' && /user-scalable=no/.test(layout.meta));
    const asked = [...new Set(server.log)].sort();
    const ownFiles = ['/', ...SERVED_AS.map(([file]) => `/${file}`)];
    check('the page loads its four files and nothing but its own',
          ['/', '/talverin.data', '/talverin.js', '/talverin.wasm'].every((f) => asked.includes(f)) &&
          asked.every((f) => ownFiles.includes(f)), asked.join());

    // A first load asks for consent before any ad or attribution hears of one.
    const consentAsked = await waitFor(page, () => window.talverinState().consentPageOpen, null, 15000);
    const heardEarly = (await page.evaluate(() => window.talverinLog())).filter((l) => /ads: consent|attribution: connected/.test(l.text));
    check('a first load asks for consent and nothing hears of one before the answer',
          consentAsked && heardEarly.length === 0,
          JSON.stringify(heardEarly));
    const answered = await answerConsent(page, 'Accept');
    const consentLines = (await page.evaluate(() => window.talverinLog())).filter((l) => /ads: consent/.test(l.text));
    check('the answer is stored and the ad service hears it once',
          answered && storedInt(await storedText(page), 'gdpr_consent') === 1 && consentLines.length === 1,
          JSON.stringify(consentLines));

    // Everything a first visit costs, headers and the worker's revalidations included.
    check('the service worker is installed after the first frame', await keptOffline(page) !== null);
    firstVisitBytes = server.wireBytes();

    let balance = await playFirstRun(page);
    if (balance !== null) balance = await rateUsAtTheSecondRun(page);
    check('no script errors', problems.length === 0, problems.join('; '));

    // A reload keeps the money.
    await page.reload();
    await waitFor(page, () => window.talverinFirstFrameMs);
    timings.push(await page.evaluate(() => window.talverinFirstFrameMs));
    await waitFor(page, () => window.talverinState().screenName !== 'loading');
    const again = await state(page);
    check('a reload keeps the money', balance !== null && again.money === balance, `balance ${again.money}`);
    // The leaderboards keep the first visit's run too, beside the store.
    await waitFor(page, () => window.talverinState().screenName === 'menu');
    await tapWhenShown(page, /\/SettingsButton$/);
    await tapWhenShown(page, /\/LeaderboardButton$/);
    const boardKept = await waitFor(page, () => window.talverinState().texts.some(
      (t) => /LocalBest\/Value$/.test(t.path) && /^[0-9,]+$/.test(t.text)), null, 5000);
    const boardTexts = (await state(page)).texts.filter((t) => /Leaderboard/.test(t.path)).map((t) => t.text);
    check('the leaderboards keep their entries across visits',
          boardKept && !boardTexts.some((t) => t.includes('No score yet')), boardTexts.join('; '));

    // A store damaged between two visits comes back from its backup, and the damaged text is kept.
    await page.addInitScript((key) => {
      if (sessionStorage.getItem('damagedOnce')) return;
      sessionStorage.setItem('damagedOnce', '1');
      const text = localStorage.getItem(key);
      const damaged = text.slice(0, -2) + (text.slice(-2, -1) === '0' ? '1' : '0') + text.slice(-1);
      localStorage.setItem(key, damaged);
      window.__damagedStore = damaged;
    }, STORE_KEY);
    await page.reload();
    await waitFor(page, () => window.talverinState && window.talverinState().screenName !== 'loading');
    const restored = await page.evaluate((key) => ({
      money: window.talverinState().money,
      damaged: window.__damagedStore,
      kept: localStorage.getItem(key + '.damaged'),
      log: window.talverinLog().map((l) => l.text).filter((t) => /preferences/.test(t)),
    }), STORE_KEY);
    check('a damaged store comes back from its backup', restored.money === balance &&
          restored.log.some((t) => t.includes('using the backup')), `money ${restored.money}; ${restored.log.join('; ')}`);
    check('and the damaged text is kept aside', !!restored.damaged && restored.kept === restored.damaged);

    // The trophy room's share: this browser cannot share files, so the PNG is downloaded.
    await waitFor(page, () => window.talverinState().screenName === 'menu');
    check('the trophy room opens', await tapWhenShown(page, /\/TrophiesButton$/) &&
          await waitFor(page, () => window.talverinState().screenName === 'trophies'));
    const download = page.waitForEvent('download', {timeout: 15000}).catch(() => null);
    await tapWhenShown(page, /\/ShareButton$/);
    const file = await download;
    let shared = null;
    if (file) {
      const saved = await file.path();
      const bytes = saved ? fs.readFileSync(saved) : Buffer.alloc(0);
      try {
        const png = decodePng(bytes);
        shared = {name: file.suggestedFilename(), width: png.width, height: png.height, look: lookAt(bytes)};
      } catch (e) {
        shared = {name: file.suggestedFilename(), error: e.message};
      }
    }
    check('the share downloads the trophy room as a PNG',
          shared && shared.name === 'shared img.png' && shared.width === 540 && shared.height === 960 &&
          shared.look.colours > 40, JSON.stringify(shared && {...shared, look: shared.look && shared.look.colours}));
    const shares = await page.evaluate(() => window.talverinShares || []);
    check('the page says how it shared', shares.length === 1 && shares[0].via === 'download', JSON.stringify(shares));

    // Frame rate in the trophy room, for the report (SwiftShader draws on the CPU: no target here).
    const before = await page.evaluate(() => [performance.now(), window.talverinState().web.frames]);
    await page.waitForTimeout(2000);
    const after = await page.evaluate(() => [performance.now(), window.talverinState().web.frames]);
    frameRate = (after[1] - before[1]) * 1000 / (after[0] - before[0]);
    frameCost = (await state(page)).web;

    // Hidden, the game pauses (the ad service hears it) and its frames stop; shown, it goes on.
    // A touch held as the page hides, lifted while it is hidden, is not held when the page comes back.
    const held = await page.context().newCDPSession(page);
    await held.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x: 270, y: 560, id: 9}]});
    await waitFor(page, () => window.talverinState().web.pointerHeld, null, 3000);
    await setHidden(page, true);
    const hiddenAt = (await state(page)).web.frames;
    await held.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
    await page.waitForTimeout(500);
    const hiddenState = await state(page);
    const logText = (await page.evaluate(() => window.talverinLog())).map((l) => l.text);
    check('a hidden page pauses the game', hiddenState.web.hidden && hiddenState.web.frames === hiddenAt,
          `${hiddenState.web.frames - hiddenAt} frames while hidden`);
    check('the ad service hears the pause', logText.includes('ads: paused'));
    await setHidden(page, false);
    await page.waitForTimeout(300);
    const shown = await state(page);
    check('shown again, the game goes on', !shown.web.hidden && shown.web.frames > hiddenAt);
    check('a touch lifted while hidden is not held after', !shown.web.pointerHeld);
    check('and it clicks nothing there', shown.screenName === 'trophies', shown.screenName);

    // A wider screen (a desktop window): the game keeps its 3:4 column, centred, and draws at its size.
    await page.setViewportSize({width: 1280, height: 720});
    const column = await waitFor(page, () => document.getElementById('canvas').width === 540, null, 5000);
    const wide = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return {rect: [r.left, r.top, r.width, r.height].join(), drawing: [c.width, c.height].join()};
    });
    check('a wide screen shows a centred 3:4 column', column && wide.rect === '370,0,540,720' &&
          wide.drawing === '540,720', JSON.stringify(wide));
    await context.close();

    // A phone that shares files: the trophy room's PNG goes to the share sheet, not to a download.
    const sharing = await browser.newContext(PHONE);
    await sharing.addInitScript(() => {
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = (data) => {
        const f = data.files[0];
        window.__sheet = {name: f.name, type: f.type, size: f.size, title: data.title};
        return Promise.resolve();
      };
    });
    const sharePage = (await openPage(sharing, server.url)).page;
    await waitFor(sharePage, () => window.talverinState && window.talverinState().screenName !== 'loading');
    await answerConsent(sharePage, 'Refuse');
    const downloads = [];
    sharePage.on('download', (d) => downloads.push(d.suggestedFilename()));
    await waitFor(sharePage, () => window.talverinState && window.talverinState().screenName === 'menu');
    await tapWhenShown(sharePage, /\/TrophiesButton$/);
    await waitFor(sharePage, () => window.talverinState().screenName === 'trophies');
    await tapWhenShown(sharePage, /\/ShareButton$/);
    await waitFor(sharePage, () => (window.talverinShares || []).length > 0, null, 15000);
    const sheet = await sharePage.evaluate(() => ({sheet: window.__sheet, shares: window.talverinShares}));
    check('where the browser shares files, the share sheet gets the PNG',
          sheet.sheet && sheet.sheet.name === 'shared img.png' && sheet.sheet.type === 'image/png' &&
          sheet.sheet.size > 1000 && sheet.shares.length === 1 && sheet.shares[0].via === 'share' &&
          downloads.length === 0, JSON.stringify({...sheet, downloads}));
    await sharing.close();

    // Storage that refuses every write: logged, and the game plays on.
    const full = await browser.newContext(PHONE);
    await full.addInitScript(() => {
      Storage.prototype.setItem = function() { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
    });
    const fullPage = (await openPage(full, server.url)).page;
    await waitFor(fullPage, () => window.talverinFirstFrameMs);
    const reachedMenu = await waitFor(fullPage, () => window.talverinState().screenName === 'menu') &&
        await waitFor(fullPage, () => window.talverinState().web.frames > 60);
    const fullState = await state(fullPage);
    const fullLog = (await fullPage.evaluate(() => window.talverinLog())).filter((l) => /QuotaExceededError/.test(l.text));
    check('a full storage is logged once', fullLog.length === 1 && fullLog[0].level === 'error', JSON.stringify(fullLog));
    check('and the game goes on', reachedMenu && fullState.web.storageFailing && fullState.web.frames > 30,
          `${fullState.screenName}, failing ${fullState.web.storageFailing}, ${fullState.web.frames} frames`);
    await full.close();

    // A 3x phone draws two pixels per CSS pixel, not three, and says so in the state.
    const dense = await browser.newContext({...PHONE, viewport: {width: 390, height: 844}, deviceScaleFactor: 3});
    const densePage = (await openPage(dense, server.url)).page;
    await waitFor(densePage, () => window.talverinFirstFrameMs);
    const denseWeb = (await state(densePage)).web;
    const denseCss = await densePage.evaluate(() => {
      const r = document.getElementById('canvas').getBoundingClientRect();
      return [r.width, r.height];
    });
    check('a 3x phone draws at 2x', denseWeb.devicePixelRatio === 3 &&
          Math.abs(denseWeb.drawingBuffer[0] - 2 * denseCss[0]) <= 1 &&
          Math.abs(denseWeb.drawingBuffer[1] - 2 * denseCss[1]) <= 1,
          JSON.stringify({buffer: denseWeb.drawingBuffer, css: denseCss}));
    await dense.close();

    // No WebGL: a clear message instead of the game.
    const noGl = await browser.newContext(PHONE);
    await noGl.addInitScript(() => {
      const getContext = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function(kind, ...rest) {
        return /webgl/.test(kind) ? null : getContext.call(this, kind, ...rest);
      };
    });
    const noGlPage = (await openPage(noGl, server.url)).page;
    await waitFor(noGlPage, () => window.talverinFailure, null, 15000);
    const message = await noGlPage.evaluate(() => {
      const m = document.getElementById('message');
      return getComputedStyle(m).display !== 'none' ? m.textContent : '';
    });
    check('without WebGL the page says so', /WebGL/.test(message), message);
    await noGl.close();

    // ---- Phone and tablet shapes (layout): a tall phone and an upright tablet use the whole
    // screen, every control of the menu lies on it, and a run plays there.
    for (const viewport of [{width: 390, height: 844}, {width: 768, height: 1024}]) {
      const shape = `${viewport.width}x${viewport.height}`;
      const shaped = await browser.newContext({...PHONE, viewport});
      const shapedPage = (await openPage(shaped, server.url)).page;
      await waitFor(shapedPage, () => window.talverinState && window.talverinState().screenName === 'menu');
      // A fresh context is a first load: it asks for consent before the menu takes taps.
      check(`${shape}: the consent page is answered`, await answerConsent(shapedPage));
      const canvasRect = await shapedPage.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return [r.left, r.top, r.width, r.height].join();
      });
      check(`${shape}: the game fills the screen`, canvasRect === `0,0,${viewport.width},${viewport.height}`,
            canvasRect);
      const offScreen = (await controls(shapedPage)).filter((c) => c.x < 0 || c.y < 0 ||
          c.x + c.width > viewport.width + 0.5 || c.y + c.height > viewport.height + 0.5);
      check(`${shape}: every menu control is on screen`, offScreen.length === 0,
            offScreen.map((c) => c.path).join(', '));
      await tapControl(shapedPage, /\/PlayButton$/);
      const playing = await waitFor(shapedPage, () => {
        const t = window.talverinState();
        return t.isPlaying && t.stackCount > 0;
      });
      let run = await state(shapedPage);
      for (let i = 0; i < 120 && run.score === 0 && !run.isDead; i++) {
        await shapedPage.touchscreen.tap(viewport.width / 2, viewport.height * 0.6);
        await shapedPage.waitForTimeout(150);
        run = await state(shapedPage);
      }
      check(`${shape}: a run plays (a bill is grabbed or a blade cuts)`, playing && (run.score >= 100 || run.isDead),
            `score ${run.score}, dead ${run.isDead}`);
      await shaped.close();
    }
    // A phone held sideways: the page asks to turn it upright and the game waits, then plays on upright.
    const sideways = await browser.newContext({...PHONE, viewport: {width: 844, height: 390}});
    const sidewaysPage = (await openPage(sideways, server.url)).page;
    await waitFor(sidewaysPage, () => window.talverinState && window.talverinState().web.sideways);
    const turnShown = await sidewaysPage.evaluate(() => {
      const t = document.getElementById('turn');
      return getComputedStyle(t).display !== 'none' ? t.textContent.trim() : '';
    });
    const framesBefore = (await state(sidewaysPage)).web.frames;
    await sidewaysPage.waitForTimeout(600);
    const framesAfter = (await state(sidewaysPage)).web.frames;
    check('sideways: the page asks to turn the phone upright and the game waits',
          turnShown === 'Turn your phone upright to play' && framesAfter === framesBefore,
          `"${turnShown}", frames ${framesBefore} then ${framesAfter}`);
    await sidewaysPage.setViewportSize({width: 390, height: 844});
    const resumed = await waitFor(sidewaysPage, () => !window.talverinState().web.sideways) &&
        await waitFor(sidewaysPage, (n) => window.talverinState().web.frames > n + 30, framesAfter);
    check('upright again, the game goes on', resumed);
    await sideways.close();
    // ---- end of phone and tablet shapes
    bodyBytes = await checkServedFiles(server, site);
    await checkInstalledApp(server, site, pageFolder, scratch);
  } finally {
    await browser.close();
    await server.close();
    fs.rmSync(scratch, {recursive: true, force: true});
  }
  console.log(`bytes over the wire, a first visit: ${firstVisitBytes} in chromium (it asked for ` +
              `"${server.acceptEncoding()}" over http; headers and revalidations included); bodies of its files ` +
              `${bodyBytes.br} with brotli, ${bodyBytes.gzip} with gzip, ${bodyBytes.identity} uncompressed`);
  console.log(`first frame after navigation: ${timings.map((t) => `${Math.round(t)} ms`).join(', ')} ` +
              '(first load, reload; loopback, SwiftShader)');
  console.log(`frames per second in the trophy room: ${frameRate.toFixed(1)} (headless chromium, SwiftShader); ` +
              `a game step ${frameCost.stepMs.toFixed(1)} ms, building and issuing the draw ${frameCost.drawMs.toFixed(1)} ms`);
}

runChecks(main);
