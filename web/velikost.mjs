// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's size as a visitor's browser fetches it, every file gzipped at level 9: a first visit
// to one language's page (the page and what it has the browser fetch: its scripts, the engine
// and the tab's icon; not the manifest and the touch icon, which only installing fetches), which
// is held within 48 KiB; and, for the record, the whole site, which the service worker keeps
// after that visit. Usage: node web/velikost.mjs [SITE_DIR]
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { slozka as slozkaPresetu } from './slozky.mjs';

export const ROZPOCET_NAVSTEVY = 48 * 1024;

const gzip = (soubor) => gzipSync(readFileSync(soubor), { level: 9 }).length;

export function velikostWebu(slozka) {
  const soubory = {};
  let celkem = 0;
  for (const f of readdirSync(slozka, { recursive: true, withFileTypes: true })
    .filter((e) => e.isFile()).map((e) => relative(slozka, join(e.parentPath ?? e.path, e.name)))
    .sort()) {
    const gz = gzip(join(slozka, f));
    soubory[f] = { bajty: statSync(join(slozka, f)).size, gzip: gz };
    celkem += gz;
  }
  return { celkem, soubory };
}

// A first visit to the page `stranka` ('index.html', 'en/index.html'): the page and each file it
// has fetched, once, as paths from the site's top with their gzipped sizes.
export function velikostNavstevy(slozka, stranka) {
  const html = readFileSync(join(slozka, stranka), 'utf8');
  const soubory = { [stranka]: gzip(join(slozka, stranka)) };
  const nacte = /<script [^>]*\bsrc="([^"]+)"|<link rel="(?:stylesheet|preload|modulepreload|icon)" [^>]*\bhref="([^"]+)"/g;
  for (const [, skript, odkaz] of html.matchAll(nacte)) {
    const cil = skript ?? odkaz;
    const f = relative(slozka, join(slozka, dirname(stranka), cil));
    soubory[f] ??= gzip(join(slozka, f));
  }
  return { celkem: Object.values(soubory).reduce((a, b) => a + b, 0), soubory };
}

// Every language's page in the site: 'index.html' at the top, 'en/index.html'...
export const strankyWebu = (slozka) => readdirSync(slozka, { recursive: true })
  .filter((f) => /^([a-z]+\/)?index\.html$/.test(f)).sort();

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const slozka = process.argv[2] ?? join(slozkaPresetu('web'), 'site');
  const kib = (b) => `${(b / 1024).toFixed(1)} KiB`;
  for (const stranka of strankyWebu(slozka)) {
    const { celkem } = velikostNavstevy(slozka, stranka);
    console.log(`a first visit to ${stranka}: ${kib(celkem)} of ${kib(ROZPOCET_NAVSTEVY)} (gzip -9)`);
  }
  const { celkem, soubory } = velikostWebu(slozka);
  for (const [f, v] of Object.entries(soubory))
    console.log(`${String(v.bajty).padStart(7)} ${String(v.gzip).padStart(7)}  ${f}`);
  console.log(`${' '.repeat(7)} ${String(celkem).padStart(7)}  the whole site, gzip -9 (${kib(celkem)})`);
}
