// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's size as a visitor's browser fetches it at most: every file gzipped at level 9,
// added up, the pages of every language included. Usage: node web/velikost.mjs [SITE_DIR]
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { slozka as slozkaPresetu } from './slozky.mjs';

export function velikostWebu(slozka) {
  const soubory = {};
  let celkem = 0;
  for (const f of readdirSync(slozka, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile()).map((e) => relative(slozka, join(e.parentPath ?? e.path, e.name)))
    .sort()) {
    const obsah = readFileSync(join(slozka, f));
    const gz = gzipSync(obsah, { level: 9 }).length;
    soubory[f] = { bajty: obsah.length, gzip: gz };
    celkem += gz;
  }
  return { celkem, soubory };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const slozka = process.argv[2] ?? join(slozkaPresetu('web'), 'site');
  const { celkem, soubory } = velikostWebu(slozka);
  for (const [f, v] of Object.entries(soubory))
    console.log(`${String(v.bajty).padStart(7)} ${String(v.gzip).padStart(7)}  ${f}`);
  console.log(`${' '.repeat(7)} ${String(celkem).padStart(7)}  gzip -9 in all (${(celkem / 1024).toFixed(1)} KiB of 64)`);
}
