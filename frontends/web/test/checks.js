// What the page's browser tests share: named checks and their tally, the run that ends with it,
// and waiting on and reading the page.
'use strict';

let passed = 0, failed = 0;

// Prints one line per check ("ok" or "FAIL", the name, the detail); returns whether it held.
function check(name, ok, detail) {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail !== undefined ? ` (${detail})` : ''}`);
  return ok;
}

// Runs main, then prints "N passed, M failed" and exits with the verdict; an error main throws is
// one failure more.
function runChecks(main) {
  main().then(() => {
    console.log(`${passed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
  }, (e) => {
    console.log(`FAIL ${e.message}`);
    console.log(`${passed} passed, ${failed + 1} failed`);
    process.exit(1);
  });
}

// Whether fn(arg) came true in the page within the timeout.
async function waitFor(page, fn, arg, timeout = 30000) {
  try {
    await page.waitForFunction(fn, arg, {timeout, polling: 50});
    return true;
  } catch (e) {
    return false;
  }
}

// The game's state as the page reports it.
const state = (page) => page.evaluate(() => window.talverinState());

module.exports = {check, runChecks, waitFor, state};
