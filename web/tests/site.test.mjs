// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built site as files: what it holds, what the service worker keeps, and its size.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';

import { SITE } from '../prohlizec.mjs';
import { velikostWebu } from '../velikost.mjs';

test('the whole site, every file gzipped at level 9, fits in 64 KiB', () => {
  const { celkem, soubory } = velikostWebu(SITE);
  assert.ok(celkem <= 64 * 1024, `${celkem} bytes: ${JSON.stringify(soubory)}`);
});

test('the service worker keeps every file of the site, under a cache named by the release', () => {
  const sw = readFileSync(join(SITE, 'sw.js'), 'utf8');
  const seznam = JSON.parse(sw.match(/const SOUBORY = (\[.*\]);/)[1]);
  const soubory = readdirSync(SITE).filter((f) => f !== 'sw.js').sort();
  assert.deepEqual(seznam, ['./', ...soubory]);
  const verze = readFileSync(join(import.meta.dirname, '..', '..', 'cmake', 'verze.cmake'), 'utf8')
    .match(/^set\(ZORVILKA_VERZE ([0-9.]+)\)/m)[1];
  assert.match(sw, new RegExp(`const VYDANI = 'zorvilka-${verze.replaceAll('.', '\\.')}-[0-9a-f]{12}';`));
});

test('the site is one page, one stylesheet, its modules, the worker, the engine and its icons', () => {
  assert.deepEqual(readdirSync(SITE).sort(), ['app.js', 'index.html', 'manifest.webmanifest',
    'obrazek.js', 'rozhrani.js', 'styl.css', 'sw.js', 'zorvilka-192.png', 'zorvilka-512.png',
    'zorvilka.js', 'zorvilka.svg', 'zorvilka.wasm']);
  const html = readFileSync(join(SITE, 'index.html'), 'utf8');
  assert.doesNotMatch(html, /\{\{/, 'every caption filled in');
  const text = readFileSync(join(SITE, 'manifest.webmanifest'), 'utf8');
  assert.doesNotMatch(text, /\{\{/, 'every text filled in');
  const manifest = JSON.parse(text);
  for (const i of manifest.icons) assert.ok(readdirSync(SITE).includes(i.src), i.src);
});

// The bounds of a date come from the engine through the site's build, never written here.
test('the page and its script write no bound of a date themselves', () => {
  const zdroj = join(import.meta.dirname, '..', 'site');
  for (const f of ['index.html', 'app.js', 'rozhrani.js']) {
    const t = readFileSync(join(zdroj, f), 'utf8').replace(/SPDX-FileCopyrightText: \d+/, '');
    assert.doesNotMatch(t, /(?<![\w#.-])(12|31|1900|2099)(?![\w.])|min=|max=/, f);
  }
});
