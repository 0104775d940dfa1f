// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Puts the site together: the page and the manifest with the engine's captions, texts and bounds
// filled in, the stylesheet, the scripts, the engine (glue and wasm), the icons, and the service
// worker with the list of every file and a cache named after the release and the files' hash.
// Usage: node sestav.mjs SOURCES ENGINE_DIR ICON_DIR VERSION OUT_DIR
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';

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

const m = await nactiModul(engineSlozka);
const hodnoty = Object.fromEntries(Object.entries(m.popisky()).map(([k, v]) => [k, escapeHtml(v)]));
for (const k of ['denMin', 'denMax', 'mesicMin', 'mesicMax', 'prvniRok', 'nejvyssiRok'])
  hodnoty[k] = String(m[k]);
const jsonRetezec = (t) => JSON.stringify(t).slice(1, -1);

rmSync(ven, { recursive: true, force: true });
mkdirSync(ven, { recursive: true });
writeFileSync(join(ven, 'index.html'),
  vypln(readFileSync(join(zdroj, 'index.html'), 'utf8'), hodnoty, 'index.html'));
writeFileSync(join(ven, 'manifest.webmanifest'),
  vypln(readFileSync(join(zdroj, 'manifest.webmanifest'), 'utf8'),
    Object.fromEntries(Object.entries(m.popisky()).map(([k, v]) => [k, jsonRetezec(v)])),
    'manifest.webmanifest'));
for (const f of ['styl.css', 'app.js', 'rozhrani.js', 'obrazek.js']) copyFileSync(join(zdroj, f), join(ven, f));
for (const f of ['zorvilka.js', 'zorvilka.wasm']) copyFileSync(join(engineSlozka, f), join(ven, f));
for (const f of readdirSync(ikony)) {
  if (/^zorvilka(-\d+)?\.(svg|png)$/.test(f)) copyFileSync(join(ikony, f), join(ven, f));
}

// Every file but the worker itself, in a fixed order; './' is the page as a bare folder address.
const soubory = readdirSync(ven).sort();
const hash = createHash('sha256');
for (const f of soubory) hash.update(f).update('\0').update(readFileSync(join(ven, f)));
const cache = `zorvilka-${verze}-${hash.digest('hex').slice(0, 12)}`;
writeFileSync(join(ven, 'sw.js'), vypln(readFileSync(join(zdroj, 'sw.js'), 'utf8'), {
  cache,
  soubory: JSON.stringify(['./', ...soubory]),
}, 'sw.js'));
console.log(`site: ${soubory.length + 1} files, cache ${cache}`);
