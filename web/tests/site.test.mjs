// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built site as files: what it holds, what the service worker keeps, and its size.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join, relative } from 'node:path';
import { test } from 'node:test';

import { SITE } from '../prohlizec.mjs';
import { velikostWebu } from '../velikost.mjs';

test('the whole site, every file gzipped at level 9, fits in 64 KiB', () => {
  const { celkem, soubory } = velikostWebu(SITE);
  assert.ok(celkem <= 64 * 1024, `${celkem} bytes: ${JSON.stringify(soubory)}`);
});

// Every file of the site, the languages' folders' too, as paths from the top: 'en/index.html'.
const vsechny = () => readdirSync(SITE, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile()).map((e) => relative(SITE, join(e.parentPath ?? e.path, e.name)))
  .sort();

test('the service worker keeps every file of the site, every language\'s page, under a cache named by the release', () => {
  const sw = readFileSync(join(SITE, 'sw.js'), 'utf8');
  const seznam = JSON.parse(sw.match(/const SOUBORY = (\[.*\]);/)[1]);
  assert.deepEqual(seznam, ['./', 'en/', 'sk/', 'uk/', ...vsechny().filter((f) => f !== 'sw.js')]);
  const verze = readFileSync(join(import.meta.dirname, '..', '..', 'cmake', 'verze.cmake'), 'utf8')
    .match(/^set\(ZORVILKA_VERZE ([0-9.]+)\)/m)[1];
  assert.match(sw, new RegExp(`const VYDANI = 'zorvilka-${verze.replaceAll('.', '\\.')}-[0-9a-f]{12}';`));
});

test('the site is one page a language, one stylesheet, its modules, the worker, the engine and its icons', () => {
  assert.deepEqual(vsechny(), ['app.js', 'en/index.html', 'en/manifest.webmanifest', 'index.html',
    'manifest.webmanifest', 'obrazek.js', 'rozhrani.js', 'sk/index.html', 'sk/manifest.webmanifest',
    'styl.css', 'sw.js', 'uk/index.html', 'uk/manifest.webmanifest', 'zorvilka-192.png', 'zorvilka-512.png', 'zorvilka.js', 'zorvilka.svg',
    'zorvilka.wasm']);
  for (const [jazyk, slozka] of [['cs', ''], ['en', 'en'], ['sk', 'sk'], ['uk', 'uk']]) {
    const html = readFileSync(join(SITE, slozka, 'index.html'), 'utf8');
    assert.doesNotMatch(html, /\{\{/, `${jazyk}: every caption filled in`);
    assert.match(html, new RegExp(`<html lang="${jazyk}">`));
    const text = readFileSync(join(SITE, slozka, 'manifest.webmanifest'), 'utf8');
    assert.doesNotMatch(text, /\{\{/, `${jazyk}: every text filled in`);
    const manifest = JSON.parse(text);
    assert.equal(manifest.lang, jazyk);
    for (const i of manifest.icons) assert.ok(vsechny().includes(join(slozka, i.src)), i.src);
  }
});

// The bounds of a date come from the engine through the site's build, never written here.
test('the page and its script write no bound of a date themselves', () => {
  const zdroj = join(import.meta.dirname, '..', 'site');
  for (const f of ['index.html', 'app.js', 'rozhrani.js']) {
    const t = readFileSync(join(zdroj, f), 'utf8').replace(/SPDX-FileCopyrightText: \d+/, '');
    assert.doesNotMatch(t, /(?<![\w#.-])(12|31|1900|2099)(?![\w.])|min=|max=/, f);
  }
});

// Every word the script shows or says comes from the engine's catalogue in the page's language.
test('the page\'s script writes no text of its own', () => {
  const t = readFileSync(join(import.meta.dirname, '..', 'site', 'app.js'), 'utf8')
    .replace(/\/\/.*$/gm, '');
  assert.doesNotMatch(t, /[À-ž]|'(Zkopírováno|Znovu|Obrázek|Odkaz|Kopírování)/);
});
