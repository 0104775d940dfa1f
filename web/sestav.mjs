// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the site together: the page and the manifest in each language (Czech at the top, en/ and
// sk/ beside it) with the engine's captions, texts and bounds filled in, the stylesheet, the scripts, the engine (glue and wasm), the icons, and the service
// worker with the list of every file and a cache named after the release and the files' hash.
// Usage: node sestav.mjs SOURCES ENGINE_DIR ICON_DIR VERSION OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join, sep } from 'node:path';

import { nactiModul } from './modul.mjs';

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

rmSync(ven, { recursive: true, force: true });
mkdirSync(ven, { recursive: true });
for (const jazyk of JAZYKY) {
  const m = moduly[jazyk];
  const popisky = m.popisky();
  const koren = jazyk === 'cs' ? '' : '../';
  // From this page to the page in `j`.
  const cesta = (j) => `${koren}${slozkaJazyka(j)}` || './';
  const hodnoty = Object.fromEntries(Object.entries(popisky).map(([k, v]) => [k, escapeHtml(v)]));
  for (const k of ['denMin', 'denMax', 'mesicMin', 'mesicMax', 'prvniRok', 'nejvyssiRok'])
    hodnoty[k] = String(m[k]);
  hodnoty.koren = koren;
  hodnoty.verze = escapeHtml(verze);
  hodnoty.alternativy = JAZYKY.map((j) =>
    `<link rel="alternate" hreflang="${j}" href="${cesta(j)}">`).join('\n');
  hodnoty.odkazyJazyku = JAZYKY.filter((j) => j !== jazyk).map((j) =>
    `<a href="${cesta(j)}" hreflang="${j}" lang="${j}">${escapeHtml(moduly[j].popisky().nazevJazyka)}</a>`)
    .join(' ');
  const slozka = join(ven, slozkaJazyka(jazyk));
  mkdirSync(slozka, { recursive: true });
  writeFileSync(join(slozka, 'index.html'),
    vypln(readFileSync(join(zdroj, 'index.html'), 'utf8'), hodnoty, `${jazyk}/index.html`));
  const hodnotyJson = Object.fromEntries(Object.entries(popisky).map(([k, v]) => [k, jsonRetezec(v)]));
  hodnotyJson.koren = koren;
  writeFileSync(join(slozka, 'manifest.webmanifest'),
    vypln(readFileSync(join(zdroj, 'manifest.webmanifest'), 'utf8'), hodnotyJson,
      `${jazyk}/manifest.webmanifest`));
}
for (const f of ['styl.css', 'app.js', 'rozhrani.js', 'obrazek.js']) copyFileSync(join(zdroj, f), join(ven, f));
for (const f of ['zorvilka.js', 'zorvilka.wasm']) copyFileSync(join(engineSlozka, f), join(ven, f));
for (const f of readdirSync(ikony)) {
  if (/^zorvilka(-\d+)?\.(svg|png)$/.test(f)) copyFileSync(join(ikony, f), join(ven, f));
}

// Every file but the worker itself, in a fixed order, with each page as a bare folder address
// too ('./', 'en/'): one worker at the top keeps every language offline.
const soubory = readdirSync(ven, { recursive: true })
  .filter((f) => !JAZYKY.includes(f)).map((f) => f.split(sep).join('/')).sort();
const hash = createHash('sha256');
for (const f of soubory) hash.update(f).update('\0').update(readFileSync(join(ven, f)));
const cache = `zorvilka-${verze}-${hash.digest('hex').slice(0, 12)}`;
writeFileSync(join(ven, 'sw.js'), vypln(readFileSync(join(zdroj, 'sw.js'), 'utf8'), {
  cache,
  soubory: JSON.stringify([...JAZYKY.map((j) => slozkaJazyka(j) || './'), ...soubory]),
}, 'sw.js'));
console.log(`site: ${soubory.length + 1} files, cache ${cache}`);
