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

const executablePath = () =>
  process.env.CHROMIUM || execFileSync('sh', ['-c', 'command -v chromium'], {encoding: 'utf8'}).trim();

function launchChromium() {
  return chromium.launch({executablePath: executablePath(), headless: true, args: LAUNCH_ARGS});
}

// A phone's browser with a profile in USER_DATA_DIR: unlike launchChromium's private contexts,
// it can judge whether a page is installable as an app.
function launchPhoneWithProfile(userDataDir) {
  return chromium.launchPersistentContext(userDataDir,
                                          {executablePath: executablePath(), headless: true, args: LAUNCH_ARGS, ...PHONE});
}

module.exports = {launchChromium, launchPhoneWithProfile, PHONE};
