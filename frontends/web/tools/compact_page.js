// Writes a page's HTML as it goes over the wire: its inline scripts compacted by terser (as the
// build does talverin.js), its inline styles without comments or runs of white space, and its
// comments dropped; text and markup otherwise as written.
//   node frontends/web/tools/compact_page.js SOURCE.html OUT.html
'use strict';
const fs = require('fs');
const path = require('path');
const { minify } = require(path.join(__dirname, '..', '..', '..', 'node_modules', 'terser'));

const [source, out] = process.argv.slice(2);
if (!source || !out) {
  console.error('usage: node compact_page.js SOURCE.html OUT.html');
  process.exit(2);
}

const compactStyle = (css) => css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ').trim();

async function compact(html) {
  let text = html.replace(/<!--[\s\S]*?-->/g, '');
  text = text.replace(/<style>([\s\S]*?)<\/style>/g, (_, css) => `<style>${compactStyle(css)}</style>`);
  const scripts = [...text.matchAll(/<script>([\s\S]*?)<\/script>/g)];
  for (const [whole, code] of scripts) {
    const result = await minify(code, { compress: true, mangle: true });
    text = text.replace(whole, () => `<script>${result.code}</script>`);
  }
  // Line breaks and indentation between tags carry nothing a page shows.
  return text.replace(/>\s*\n\s*</g, '><').replace(/\n\s+/g, '\n');
}

compact(fs.readFileSync(source, 'utf8')).then(
  (text) => fs.writeFileSync(out, text),
  (error) => {
    console.error(`${source}: ${error.message}`);
    process.exit(1);
  });
