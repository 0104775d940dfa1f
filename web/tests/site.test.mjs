// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The built site as files: what it holds, what the service worker keeps, and its size.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join, relative } from 'node:path';
import { test } from 'node:test';

import { SITE } from '../prohlizec.mjs';
import { ROZPOCET_NAVSTEVY, prvniNavsteva, stranky } from '../velikost.mjs';
import { NAHLED } from '../vydani.mjs';

test('a first visit to a reading fetches at most 50 KiB gzipped at level 9, in every language', () => {
  const vsechny = stranky(SITE);
  assert.deepEqual(vsechny, ['en/index.html', 'index.html', 'sk/index.html', 'uk/index.html']);
  for (const stranka of vsechny) {
    const { soubory, gzip } = prvniNavsteva(SITE, stranka);
    // What the page needs to read a date: its engine, its script and the reading's look (the
    // first paint's is inside it).
    for (const f of ['zorvilka.wasm', 'zorvilka.js', 'app.js', 'cteni.css'])
      assert.ok(soubory.some((s) => s.endsWith(`/${f}`)), `${stranka}: ${f} in ${soubory}`);
    assert.ok(gzip <= ROZPOCET_NAVSTEVY, `${stranka}: ${gzip} bytes: ${soubory}`);
  }
});

// Every file of the site, the languages' folders' too, as paths from the top: 'en/index.html'.
const vsechny = () => readdirSync(SITE, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile()).map((e) => relative(SITE, join(e.parentPath ?? e.path, e.name)))
  .sort();

// The release's shared files: v/HASH/, HASH the start of their SHA-256.
const sdilena = () => vsechny().find((f) => f.startsWith('v/')).split('/').slice(0, 2).join('/');

test('the service worker keeps every file of the site, every language\'s page, each with its SHA-256\'s first 64 bits, under a cache named by the release', () => {
  const sw = readFileSync(join(SITE, 'sw.js'), 'utf8');
  const seznam = JSON.parse(sw.match(/const SOUBORY = (\{.*\});/)[1]);
  const soubory = vsechny().filter((f) => f !== 'sw.js' && f !== NAHLED);
  assert.deepEqual(Object.keys(seznam).sort(), ['./', 'en/', 'sk/', 'uk/', ...soubory].sort());
  for (const f of soubory) {
    assert.equal(seznam[f], createHash('sha256').update(readFileSync(join(SITE, f))).digest('hex').slice(0, 16), f);
  }
  for (const [slozka, stranka] of [['./', 'index.html'], ['en/', 'en/index.html']]) {
    assert.equal(seznam[slozka], seznam[stranka], slozka);
  }
  const verze = readFileSync(join(import.meta.dirname, '..', '..', 'cmake', 'verze.cmake'), 'utf8')
    .match(/^set\(ZORVILKA_VERZE ([0-9.]+)\)/m)[1];
  assert.match(sw, new RegExp(`const VYDANI = 'zorvilka-${verze.replaceAll('.', '\\.')}-[0-9a-f]{12}';`));
});

test('the site is one page a language, and the release\'s stylesheet, modules, engine and icons in a folder named by their hash', () => {
  const v = sdilena();
  const h = createHash('sha256');
  for (const f of vsechny().filter((f) => f.startsWith(`${v}/`))) {
    h.update(f.slice(v.length + 1)).update('\0').update(readFileSync(join(SITE, f)));
  }
  assert.equal(v, `v/${h.digest('hex').slice(0, 12)}`);
  assert.deepEqual(vsechny(), ['en/index.html', 'en/manifest.webmanifest', 'index.html',
    'manifest.webmanifest', NAHLED, 'sk/index.html', 'sk/manifest.webmanifest', 'sw.js', 'uk/index.html',
    'uk/manifest.webmanifest', ...['app.js', 'cteni.css',
      'zorvilka-192.png', 'zorvilka-512.png', 'zorvilka.js', 'zorvilka.svg', 'zorvilka.wasm'].map((f) => `${v}/${f}`)]);
  for (const [jazyk, slozka] of [['cs', ''], ['en', 'en'], ['sk', 'sk'], ['uk', 'uk']]) {
    const html = readFileSync(join(SITE, slozka, 'index.html'), 'utf8');
    assert.doesNotMatch(html, /\{\{/, `${jazyk}: every caption filled in`);
    assert.match(html, new RegExp(`<html lang="${jazyk}">`));
    // Every file the page names is this release's: in its folder.
    for (const [, cil] of html.matchAll(/(?:href|src)="([^"#]+\.(?:css|js|wasm|svg|png))"/g)) {
      assert.ok(join(slozka, cil).startsWith(`${v}/`), `${jazyk}: ${cil}`);
    }
    const text = readFileSync(join(SITE, slozka, 'manifest.webmanifest'), 'utf8');
    assert.doesNotMatch(text, /\{\{/, `${jazyk}: every text filled in`);
    const manifest = JSON.parse(text);
    assert.equal(manifest.lang, jazyk);
    for (const i of manifest.icons) assert.ok(vsechny().includes(join(slozka, i.src)), i.src);
  }
});

// A shared link shows the page's title, description and the preview picture, in each language.
test('every language\'s page gives a shared link its title, description and a 1200×630 preview', () => {
  const png = readFileSync(join(SITE, NAHLED));
  assert.equal(png.subarray(1, 4).toString(), 'PNG');
  assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1200, 630]);
  for (const stranka of stranky(SITE)) {
    const html = readFileSync(join(SITE, stranka), 'utf8');
    const meta = (vlastnost) => html.match(new RegExp(`<meta (?:property|name)="${vlastnost}" content="([^"]*)">`))?.[1];
    const titulek = html.match(/<title>([^<]*)<\/title>/)[1];
    assert.equal(meta('og:title'), titulek, stranka);
    assert.equal(meta('og:description'), meta('description'), stranka);
    assert.ok(meta('og:description').length > 20, stranka);
    assert.equal(meta('og:type'), 'website', stranka);
    assert.equal(meta('twitter:card'), 'summary_large_image', stranka);
    // Without the site's address (ZORVILKA_WEB_ADRESA) the picture is named from the page.
    assert.equal(join(dirname(stranka), meta('og:image')), NAHLED, stranka);
    assert.deepEqual([meta('og:image:width'), meta('og:image:height')], ['1200', '630'], stranka);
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
