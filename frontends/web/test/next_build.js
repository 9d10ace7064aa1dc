// A second build of the page for the browser test to deploy over the first: the same files with
// a mark in the page (a meta tag) and in talverin.js (window.talverinTestBuild), its service
// worker stamped and its files compressed by the build's own tools. A loaded page tells which
// build each of its two files came from with buildsOfPage().
'use strict';
const {execFileSync} = require('child_process');
const fs = require('fs');
const path = require('path');

const WEB = path.join(__dirname, '..');

function makeNextBuild(pageFolder, outDir, name) {
  fs.cpSync(pageFolder, outDir, {recursive: true});
  const page = path.join(outDir, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf8').replace('<title>', `<meta name="talverin-test-build" content="${name}">\n<title>`));
  fs.appendFileSync(path.join(outDir, 'talverin.js'), `\nwindow.talverinTestBuild = ${JSON.stringify(name)};\n`);
  execFileSync(process.execPath, [path.join(WEB, 'tools/stamp_worker.js'), path.join(WEB, 'sw.js'), outDir], {stdio: 'ignore'});
  execFileSync('bash', [path.join(WEB, 'tools/precompress.sh'), outDir]);
}

// Copies FILES of a build (each with the .gz and .br beside it) over the served folder, as a
// deploy does, one file after another.
function deploy(buildDir, siteDir, files) {
  for (const file of files)
    for (const suffix of ['', '.gz', '.br'])
      if (fs.existsSync(path.join(buildDir, file + suffix)))
        fs.copyFileSync(path.join(buildDir, file + suffix), path.join(siteDir, file + suffix));
}

// The cache name the build's service worker keeps its files under.
const cacheOf = (buildDir) => `talverin-${fs.readFileSync(path.join(buildDir, 'sw.js'), 'utf8').match(/\bconst VERSION ?= ?"([0-9a-f]+)"/)[1]}`;

// In the page: the build its document and its talverin.js came from ('first' when unmarked).
function buildsOfPage() {
  const meta = document.querySelector('meta[name=talverin-test-build]');
  return {page: meta ? meta.content : 'first', script: window.talverinTestBuild || 'first'};
}

module.exports = {makeNextBuild, deploy, cacheOf, buildsOfPage};
