// Debian's chromium, headless, as the web page's tests and benchmarks drive it (playwright-core
// from npm; no browser is downloaded). WebGL runs on SwiftShader. CHROMIUM names the browser
// (default: chromium on the PATH).
'use strict';
const {execFileSync} = require('child_process');
const {chromium} = require('playwright-core');

const LAUNCH_ARGS = [
  '--disable-background-networking', '--disable-component-update', '--disable-sync', '--no-first-run',
  '--disable-quic', '--disable-default-apps', '--enable-unsafe-swiftshader',
];
// A phone held upright: touch only, 540x960 CSS pixels at one device pixel each.
const PHONE = {viewport: {width: 540, height: 960}, deviceScaleFactor: 1, hasTouch: true, isMobile: true};

function launchChromium() {
  const executablePath =
      process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();
  return chromium.launch({executablePath, headless: true, args: LAUNCH_ARGS});
}

module.exports = {launchChromium, PHONE};
