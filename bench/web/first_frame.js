// How fast the web page starts and draws in Debian's chromium, headless, on loopback (served
// compressed, as scripts/serve-web.sh serves it):
// the time from navigation to the first frame over several fresh loads (median, min, max),
// and the menu's frame rate with the game step and draw times the page exports.
//
//   node bench/web/first_frame.js [PAGE_FOLDER] [LOADS]   (default build/web/page, 7 loads)
// CHROMIUM names the browser (default: chromium on the PATH). SwiftShader draws on the CPU,
// so the numbers depend on the machine and its load.
'use strict';
const path = require('path');
const {launchChromium, PHONE} = require('../../frontends/web/test/chromium');
const {servePage} = require('../../frontends/web/tools/page_server');

const pageFolder = path.resolve(process.argv[2] || path.join(__dirname, '../../build/web/page'));
const loads = Number(process.argv[3] || 7);

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const server = await servePage(pageFolder);
  const browser = await launchChromium();
  const firstFrames = [], scripts = [];
  let menu = null;
  try {
    for (let i = 0; i < loads; i++) {
      // A fresh context each time: nothing cached, an empty localStorage, as a first visit.
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      await page.goto(server.url);
      await page.waitForFunction(() => window.talverinFirstFrameMs || window.talverinFailure, null,
                                 {timeout: 30000, polling: 10});
      const t = await page.evaluate(() => ({
        firstFrame: window.talverinFirstFrameMs,
        failure: window.talverinFailure,
        script: (performance.getEntriesByName(new URL('talverin.js', location.href).href)[0] || {}).responseEnd,
      }));
      if (t.failure) throw new Error(t.failure);
      firstFrames.push(t.firstFrame);
      scripts.push(t.script || 0);
      if (i === loads - 1) {
        await page.waitForFunction(() => window.talverinState().screenName === 'menu', null, {timeout: 30000});
        const before = await page.evaluate(() => [performance.now(), window.talverinState().web.frames]);
        await page.waitForTimeout(3000);
        const after = await page.evaluate(() => [performance.now(), window.talverinState().web]);
        menu = {fps: (after[1].frames - before[1]) * 1000 / (after[0] - before[0]), ...after[1]};
      }
      await context.close();
    }
  } finally {
    await browser.close();
    await server.close();
  }
  const ms = (x) => `${Math.round(x)} ms`;
  console.log(`first frame after navigation, ${loads} loads: median ${ms(median(firstFrames))}, ` +
              `min ${ms(Math.min(...firstFrames))}, max ${ms(Math.max(...firstFrames))} (target: 1000 ms)`);
  console.log(`  talverin.js received after ${ms(median(scripts))} (median); all: ${firstFrames.map(ms).join(', ')}`);
  console.log(`menu: ${menu.fps.toFixed(1)} frames per second; a game step ${menu.stepMs.toFixed(1)} ms, ` +
              `building and issuing the draw ${menu.drawMs.toFixed(1)} ms`);
}

main().catch((e) => {
  console.error(`web first frame: ${e.message}`);
  process.exit(1);
});
