// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The site's size as a visitor's browser fetches it, every file gzipped at level 9: the whole
// site added up (what the service worker keeps for offline use, every language's pages
// included), and what a first visit to one language's reading fetches before anything else: its
// page (the stylesheet inside it), what the page names for the browser to load (the engine's
// script and its WebAssembly, which carries the texts, the page's modules and what they import,
// the icon, the manifest) and the service worker it registers. Usage: node web/velikost.mjs [SITE_DIR]
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, normalize, relative } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { slozka as slozkaPresetu } from './slozky.mjs';

// What a first visit to one language may fetch at most, gzipped. 50 KiB since the one date
// reader, the notices of a link's unread parts and the lists of shared results came into the
// engine (48.4 to 48.9 KiB by language); the engine carries every language's page texts, and
// taking them out into each language's own page is what would give room back.
export const ROZPOCET_NAVSTEVY = 50 * 1024;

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

// The languages' pages, as paths from the site's top: 'index.html', 'en/index.html'...
export function stranky(slozka) {
  return Object.keys(velikostWebu(slozka).soubory).filter((f) => /^([a-z]+\/)?index\.html$/.test(f));
}

// The files a first visit to the page `stranka` (a path from the site's top) fetches, as paths
// from the site's top, and their size gzipped. The icon for a phone's home screen
// (apple-touch-icon) is left out: a browser fetches it only when the page is added there.
export function prvniNavsteva(slozka, stranka) {
  const { soubory } = velikostWebu(slozka);
  const html = readFileSync(join(slozka, stranka), 'utf8');
  const nactene = new Set([stranka]);
  const pridej = (odkud, cesta) => {
    const f = normalize(join(dirname(odkud), cesta));
    if (nactene.has(f)) return;
    if (!soubory[f]) throw new Error(`${odkud} names ${cesta}, which the site lacks`);
    nactene.add(f);
    // A module brings what it imports.
    if (f.endsWith('.js')) {
      for (const [, z] of readFileSync(join(slozka, f), 'utf8').matchAll(/^import [^'"]*['"](\.[^'"]+)['"]/gm)) pridej(f, z);
    }
  };
  for (const [, rel, href] of html.matchAll(/<link rel="([^"]+)" href="([^"]+)"/g)) {
    if (['stylesheet', 'preload', 'modulepreload', 'icon', 'manifest'].includes(rel)) pridej(stranka, href);
  }
  for (const [, src] of html.matchAll(/<script [^>]*src="([^"]+)"/g)) pridej(stranka, src);
  // The service worker at the site's top, which the page's script registers.
  nactene.add('sw.js');
  const seznam = [...nactene].sort();
  return { soubory: seznam, gzip: seznam.reduce((s, f) => s + soubory[f].gzip, 0) };
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const slozka = process.argv[2] ?? join(slozkaPresetu('web'), 'site');
  const { celkem, soubory } = velikostWebu(slozka);
  for (const [f, v] of Object.entries(soubory))
    console.log(`${String(v.bajty).padStart(7)} ${String(v.gzip).padStart(7)}  ${f}`);
  console.log(`${' '.repeat(7)} ${String(celkem).padStart(7)}  gzip -9 in all (${(celkem / 1024).toFixed(1)} KiB)`);
  for (const stranka of stranky(slozka)) {
    const { gzip } = prvniNavsteva(slozka, stranka);
    console.log(`${' '.repeat(7)} ${String(gzip).padStart(7)}  a first visit to ${stranka} (${(gzip / 1024).toFixed(1)} KiB of ${ROZPOCET_NAVSTEVY / 1024})`);
  }
}
