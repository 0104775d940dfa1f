// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the site together: the page and the manifest in each language (Czech at the top, each
// other language of the engine in its folder) with the engine's captions, texts and bounds filled
// in, and the stylesheet inside each page; the scripts, the engine (glue and wasm) and the icons
// in v/HASH/, named by
// their contents; and the service worker with every file's SHA-256 and a cache named after the
// release and the files (vydani.mjs).
// The picture a shared link shows stands at the site's top (nahled.png), at one address from
// release to release, so that links shared long ago keep it.
// Usage: [ZORVILKA_WEB_ADRESA=https://…/] node sestav.mjs SOURCES ENGINE_DIR ICON_DIR VERSION OUT_DIR
//   ZORVILKA_WEB_ADRESA: the address the site is served from, for the preview's absolute
//   addresses (og:url, og:image); without it they are relative to each page.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

import { nactiModul } from './modul.mjs';
import { zapecet } from './vydani.mjs';

const [zdroj, engineSlozka, ikony, verze, ven] = process.argv.slice(2);
if (!ven) {
  console.error('usage: node sestav.mjs SOURCES ENGINE_DIR ICON_DIR VERSION OUT_DIR');
  process.exit(2);
}

function vypln(text, hodnoty, soubor) {
  const vysledek = text.replace(/\{\{(\w+)\}\}/g, (cely, klic) => {
    if (!(klic in hodnoty)) throw new Error(`${soubor}: nothing to fill in for ${cely}`);
    return hodnoty[klic];
  });
  return vysledek;
}

const escapeHtml = (t) => t.replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);

// Czech at the site's top, the program's own language; each other language of the engine (po/LINGUAS) in its own folder
// with only its page and manifest, taking the shared files from the top.
const JAZYKY = (await nactiModul(engineSlozka)).jazyky;
const slozkaJazyka = (j) => (j === 'cs' ? '' : `${j}/`);
const moduly = Object.fromEntries(await Promise.all(
  JAZYKY.map(async (j) => [j, await nactiModul(engineSlozka, j)])));
const jsonRetezec = (t) => JSON.stringify(t).slice(1, -1);

// The stylesheet in every page, its comments and runs of blanks dropped (the page carries the
// licence's lines), allowed by its SHA-256 in the page's policy: the first paint needs no file
// more than the page.
const bezMezer = (css) => css.replace(/\/\*[\s\S]*?\*\//g, '').replace(/\s+/g, ' ')
  .replace(/ ?([{};,]) ?/g, '$1').replace(/: /g, ':').trim();
const styl = bezMezer(readFileSync(join(zdroj, 'styl.css'), 'utf8'));
if (/<\//.test(styl)) throw new Error('styl.css: "</" would end the page\'s <style>');
const stylOtisk = `'sha256-${createHash('sha256').update(styl).digest('base64')}'`;

const ADRESA = process.env.ZORVILKA_WEB_ADRESA ?? '';
if (ADRESA && !/^https?:\/\/[^\s"<>]+\/$/.test(ADRESA)) {
  throw new Error(`ZORVILKA_WEB_ADRESA: "${ADRESA}" is no http(s) address ending in /`);
}

// The shared files' folder until the release is sealed (vydani.mjs), which names it by their hash.
const SDILENE = 'vydani';
rmSync(ven, { recursive: true, force: true });
mkdirSync(join(ven, 'v', SDILENE), { recursive: true });
for (const jazyk of JAZYKY) {
  const m = moduly[jazyk];
  const popisky = m.popisky();
  const koren = jazyk === 'cs' ? '' : '../';
  // From this page to the page in `j`.
  const cesta = (j) => `${koren}${slozkaJazyka(j)}` || './';
  const hodnoty = Object.fromEntries(Object.entries(popisky).map(([k, v]) => [k, escapeHtml(v)]));
  for (const k of ['denMin', 'denMax', 'mesicMin', 'mesicMax', 'prvniRok', 'nejvyssiRok'])
    hodnoty[k] = String(m[k]);
  hodnoty.sdilene = `${koren}v/${SDILENE}/`;
  Object.assign(hodnoty, { styl, stylOtisk });
  hodnoty.nahled = ADRESA ? `${ADRESA}nahled.png` : `${koren}nahled.png`;
  hodnoty.ogAdresa = ADRESA ? `<meta property="og:url" content="${ADRESA}${slozkaJazyka(jazyk)}">\n` : '';
  hodnoty.verze = escapeHtml(verze);
  hodnoty.alternativy = JAZYKY.map((j) =>
    `<link rel="alternate" hreflang="${j}" href="${cesta(j)}">`).join('\n');
  // The site's top (Czech) offers every other language's page to a browser set to it, in its
  // words; the other pages offer nothing (their visitors chose them).
  hodnoty.nabidky = jazyk !== 'cs' ? '' : JAZYKY.filter((j) => j !== jazyk).map((j) => {
    const t = moduly[j].popisky();
    return `<p class="nabidka" lang="${j}" hidden><a href="${cesta(j)}" hreflang="${j}">` +
      `${escapeHtml(t.nabidkaJazyka)}</a> <button type="button" class="zavrit" ` +
      `aria-label="${escapeHtml(t.zavritNabidku)}">×</button></p>\n`;
  }).join('');
  hodnoty.odkazyJazyku = JAZYKY.filter((j) => j !== jazyk).map((j) =>
    `<a href="${cesta(j)}" hreflang="${j}" lang="${j}">${escapeHtml(moduly[j].popisky().nazevJazyka)}</a>`)
    .join(' ');
  const slozka = join(ven, slozkaJazyka(jazyk));
  mkdirSync(slozka, { recursive: true });
  writeFileSync(join(slozka, 'index.html'),
    vypln(readFileSync(join(zdroj, 'index.html'), 'utf8'), hodnoty, `${jazyk}/index.html`));
  const hodnotyJson = Object.fromEntries(Object.entries(popisky).map(([k, v]) => [k, jsonRetezec(v)]));
  hodnotyJson.sdilene = `${koren}v/${SDILENE}/`;
  writeFileSync(join(slozka, 'manifest.webmanifest'),
    vypln(readFileSync(join(zdroj, 'manifest.webmanifest'), 'utf8'), hodnotyJson,
      `${jazyk}/manifest.webmanifest`));
}
// The page's script with the modules it imports, as one module (a first visit fetches one file,
// and nothing of the page's script waits for a second request), and the engine's glue script:
// minified by Debian's esbuild (blanks, comments and local names; the page's script with its
// licence's lines ahead), the same output for the same input.
const LICENCE = '// SPDX-FileCopyrightText: 2026 Zorvilka contributors\n// SPDX-License-Identifier: GPL-3.0-or-later\n';
const esbuild = (...argumenty) => execFileSync('esbuild', ['--minify', '--charset=utf8',
  '--target=es2022', '--legal-comments=none', '--log-level=warning', ...argumenty], { encoding: 'utf8' });
const v = join(ven, 'v', SDILENE);
writeFileSync(join(v, 'app.js'), LICENCE + esbuild(join(zdroj, 'app.js'), '--bundle', '--format=esm'));
writeFileSync(join(v, 'zorvilka.js'), esbuild(join(engineSlozka, 'zorvilka.js')));
copyFileSync(join(engineSlozka, 'zorvilka.wasm'), join(v, 'zorvilka.wasm'));
// The reading's stylesheet, which comes beside the page: the licence's lines, then the rules.
const cteni = readFileSync(join(zdroj, 'cteni.css'), 'utf8');
writeFileSync(join(v, 'cteni.css'), `${cteni.match(/^\/\* SPDX-.*\*\/$/gm).join('\n')}\n${bezMezer(cteni)}\n`);
copyFileSync(join(ikony, 'nahled.png'), join(ven, 'nahled.png'));
for (const f of readdirSync(ikony)) {
  if (/^zorvilka(-\d+)?\.(svg|png)$/.test(f)) copyFileSync(join(ikony, f), join(v, f));
}

// The worker without its whole-line comments (the licence's lines kept): the source says why.
const bezKomentaru = (t) => t.split('\n').filter((r) => !/^\s*\/\/(?! SPDX-)/.test(r)).join('\n');
// The worker, its release and list of files filled in by sealing the site: every file with its
// SHA-256, each page as a bare folder address too ('./', 'en/'): one worker at the top keeps
// every language offline.
writeFileSync(join(ven, 'sw.js'), vypln(bezKomentaru(readFileSync(join(zdroj, 'sw.js'), 'utf8')), {
  cache: '', soubory: '{}',
}, 'sw.js'));
const cache = zapecet(ven, `zorvilka-${verze}`);
console.log(`site: ${readdirSync(ven, { recursive: true }).length} entries, cache ${cache}`);
