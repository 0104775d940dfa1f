// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the page on a first visit (no service worker, no cache), in two parts.
// As a phone meets it, first: Lighthouse's mobile throttling as DevTools applies it (562.5 ms
// a request, 1,474.56 kbit/s down, 675 kbit/s up, the processor 4 times slower), the files
// gzipped as static hosts serve them; medians of 15 fresh pages (one first paint varies by a
// tenth and more from the next) for
//   - the page's first paint against its markup alone (no stylesheet, no script, no preload):
//     at most 1.05x;
//   - a link's reading (#15.6.1980) on screen against its floor (the markup alone's first
//     paint, one request more, and the rest of the visit's bytes at that speed): at most 1.10x;
//   - what a first visit to that reading transfers: at most 50 KiB.
// Then, for the record only, from 127.0.0.1 without throttling: the first paint against a bare
// page of one line and against the markup alone, a link's reading, one OK from the press to
// the reading, and the engine's own reading through the page's wrapper in Node (rozhrani.js: call, text
// to JavaScript, JSON.parse) averaged over 100,000. The first paints alternate, so that the
// load of a shared machine falls on all alike.
// Then releases, as a user meets them: ten new releases published one after another while the
// page is installed and open (served with a max-age, as static hosts do), each loaded twice; how
// long after the first load's start the new release's worker took the page over, and whether
// the second load ran it.
// Usage: node web/bench.mjs   (after scripts/web.sh --build --tests)
import {
  cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { nactiModul } from './modul.mjs';
import { ENGINE, SITE, servirujWeb, spustProhlizec } from './prohlizec.mjs';
import { serve } from './serve.mjs';
import { zapecet } from './vydani.mjs';

const KOLIKRAT = 15;
const KOLIKRAT_TELEFON = 15;
// Lighthouse's mobile throttling, as DevTools applies it.
const TELEFON = {
  latency: 562.5, downloadThroughput: (1474.56 * 1024) / 8, uploadThroughput: (675 * 1024) / 8,
};
const ZPOMALENI = 4;
const ROZPOCET = 48 * 1024;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const { server, url } = await servirujWeb();
const holaSlozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
writeFileSync(join(holaSlozka, 'index.html'),
  '<!doctype html><meta charset="utf-8"><title>x</title><p>Zorvilka</p>');
const hola = await serve(holaSlozka);

// A copy of the built site whose page is changed by `uprav(html)`, served the same way.
async function kopieStranky(uprav, volby) {
  const slozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
  cpSync(SITE, slozka, { recursive: true });
  writeFileSync(join(slozka, 'index.html'), uprav(readFileSync(join(slozka, 'index.html'), 'utf8')));
  return { slozka, ...(await serve(slozka, 0, '127.0.0.1', volby)) };
}
// The page's markup alone: no stylesheet, no script, nothing preloaded.
const bezStylu = (html) => html.replace(/<style>[^<]*<\/style>/, '')
  .replace(/<script\b[^>]*><\/script>/g, '').replace(/<link rel="(module)?preload"[^>]*>/g, '');
const holeZnaceni = await kopieStranky(bezStylu);
// The same, gzipped as the page itself is served for the phone.
const webGzip = await serve(SITE, 0, '127.0.0.1', { gzip: true });
const holeZnaceniGzip = await kopieStranky(bezStylu, { gzip: true });
const prohlizec = await spustProhlizec({ cely: true });
const vysledky = { hola: [], fcp: [], znaceni: [], odkaz: [], ok: [] };
const telefon = { fcp: [], znaceni: [], odkaz: [], podlaha: [], bajty: [] };
// The engine's reading alone, through the page's wrapper, in Node's V8 (the page runs it
// inside its one bundled script).
const engine = await (async () => {
  const e = await nactiModul(ENGINE);
  const N = 100000;
  const dnes = { den: 15, mesic: 1, rok: 2026 };
  let soucet = 0;
  const t0 = performance.now();
  for (let j = 0; j < N; ++j) {
    const r = e.cteni({ den: 1 + (j % 31), mesic: 1 + (j % 12), rok: 1900 + (j % 127) }, dnes);
    soucet += r.vek;
  }
  return { us: ((performance.now() - t0) * 1000) / N, soucet };
})();
const VYDANI = 10;
const vydani = { prevzeti: [], druhe: 0 };
try {
  const cekej = (stranka, jmeno) => stranka.waitForFunction(
    (j) => performance.getEntriesByName(j).length, jmeno).then(() => stranka.evaluate(
    (j) => performance.getEntriesByName(j)[0].startTime, jmeno));
  // Each page in a fresh browser context: nothing cached, no service worker.
  const novaStranka = async () => {
    const kontext = await prohlizec.newContext({ serviceWorkers: 'block' });
    return { kontext, stranka: await kontext.newPage() };
  };
  // One page first, so that the browser itself is warm.
  await (await novaStranka()).stranka.goto(url);

  // A fresh page as a phone meets it; `bajty()` is what it has fetched so far, as sent.
  const naTelefonu = async () => {
    const { kontext, stranka } = await novaStranka();
    const cdp = await kontext.newCDPSession(stranka);
    let bajty = 0;
    cdp.on('Network.loadingFinished', (e) => { bajty += e.encodedDataLength; });
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, ...TELEFON });
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: ZPOMALENI });
    return { kontext, stranka, bajty: () => bajty };
  };
  for (let i = 0; i < KOLIKRAT_TELEFON; ++i) {
    const z = await naTelefonu();
    await z.stranka.goto(holeZnaceniGzip.url, { waitUntil: 'load' });
    const znaceni = await cekej(z.stranka, 'first-contentful-paint');
    const bajtyZnaceni = z.bajty();
    await z.kontext.close();
    const p = await naTelefonu();
    await p.stranka.goto(webGzip.url);
    telefon.fcp.push(await cekej(p.stranka, 'first-contentful-paint'));
    await p.kontext.close();
    const o = await naTelefonu();
    await o.stranka.goto(`${webGzip.url}#15.6.1980`, { waitUntil: 'load' });
    const odkaz = await cekej(o.stranka, 'zorvilka-cteni');
    await o.stranka.waitForLoadState('networkidle');
    const bajty = o.bajty();
    await o.kontext.close();
    telefon.znaceni.push(znaceni);
    telefon.odkaz.push(odkaz);
    telefon.bajty.push(bajty);
    // One request more than the markup, and the rest of the bytes at the phone's speed.
    telefon.podlaha.push(znaceni + TELEFON.latency +
      ((bajty - bajtyZnaceni) / TELEFON.downloadThroughput) * 1000);
  }
  for (let i = 0; i < KOLIKRAT; ++i) {
    let kontext;
    let stranka;
    for (const [klic, adresa] of [['hola', hola.url], ['fcp', url], ['znaceni', holeZnaceni.url]]) {
      ({ kontext, stranka } = await novaStranka());
      await stranka.goto(adresa);
      vysledky[klic].push(await cekej(stranka, 'first-contentful-paint'));
      await kontext.close();
    }

    ({ kontext, stranka } = await novaStranka());
    await stranka.goto(`${url}#15.6.1980`);
    vysledky.odkaz.push(await cekej(stranka, 'zorvilka-cteni'));

    vysledky.ok.push(await stranka.evaluate(async () => {
      const casy = [];
      const znacky = () => performance.getEntriesByName('zorvilka-cteni');
      for (let j = 0; j < 20; ++j) {
        document.getElementById('rok').value = String(1900 + j);
        const pred = znacky().length;
        const t0 = performance.now();
        document.getElementById('formular').requestSubmit();
        // The reading comes in a few promise steps; wait for them without a timer's delay.
        for (let k = 0; k < 1000 && znacky().length === pred; ++k) await null;
        while (znacky().length === pred) await new Promise((ok) => setTimeout(ok, 0));
        casy.push(znacky()[pred].startTime - t0);
      }
      return casy.sort((a, b) => a - b)[10];
    }));
    await kontext.close();
  }

  // Releases: a copy of the site as release n, its script marking the page and its worker's
  // cache named anew, as a new build's is.
  // Each release is made whole in its own folder and published at once, by turning the served
  // link to it, as a host swaps a release in.
  const vydaniSlozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
  const koren = join(vydaniSlozka, 'web');
  const zverejni = (n) => {
    const cil = join(vydaniSlozka, `r${n}`);
    cpSync(SITE, cil, { recursive: true });
    const v = join(cil, 'v', readdirSync(join(cil, 'v'))[0]);
    writeFileSync(join(v, 'app.js'),
      `${readFileSync(join(v, 'app.js'), 'utf8')}\ndocument.documentElement.dataset.vydani = '${n}';\n`);
    const cache = zapecet(cil, 'zorvilka-0');
    writeFileSync(join(cil, 'sw.js'), readFileSync(join(cil, 'sw.js'), 'utf8')
      .replace(`const VYDANI = '${cache}';`, `const VYDANI = '${cache}-r${n}';`));
    symlinkSync(cil, `${koren}.novy`);
    renameSync(`${koren}.novy`, koren);
  };
  zverejni(0);
  const web = await serve(koren, 0, '127.0.0.1', { cacheControl: 'public, max-age=600' });
  const kontext = await prohlizec.newContext();
  try {
    const stranka = await kontext.newPage();
    await stranka.goto(web.url);
    await stranka.evaluate(() => navigator.serviceWorker.ready);
    for (let n = 1; n <= VYDANI; ++n) {
      zverejni(n);
      await stranka.reload();
      // From the first load's start until the new release's worker has activated (its release's
      // cache the only one left: made at its install, the older ones dropped at its activation),
      // looked at every 20 ms; 10 s at most, then counted as 10 s.
      vydani.prevzeti.push(await stranka.evaluate(async (r) => {
        while (performance.now() < 10000) {
          const klice = await caches.keys();
          if (klice.length && klice.every((c) => c.split(' ')[0].endsWith(r))) break;
          await new Promise((ok) => setTimeout(ok, 20));
        }
        return performance.now();
      }, `-r${n}`));
      await stranka.reload();
      if (await stranka.evaluate(() => document.documentElement.dataset.vydani) === String(n)) ++vydani.druhe;
    }
  } finally {
    await kontext.close();
    web.server.close();
    rmSync(vydaniSlozka, { recursive: true });
  }
} finally {
  await prohlizec.close();
  server.close();
  hola.server.close();
  rmSync(holaSlozka, { recursive: true });
  webGzip.server.close();
  for (const kopie of [holeZnaceni, holeZnaceniGzip]) {
    kopie.server.close();
    rmSync(kopie.slozka, { recursive: true });
  }
}
const kib = (b) => `${(b / 1024).toFixed(1)} KiB`;
const ms = (xs) => `${median(xs).toFixed(0)} ms`;
console.log(`Chromium ${prohlizec.version()}`);
console.log(`As a phone meets the page (Lighthouse's mobile throttling, gzip), medians of ${KOLIKRAT_TELEFON} first visits:`);
const prvni = median(telefon.fcp) / median(telefon.znaceni);
// Medians against medians, as for the first paint: a round's own markup paint varies by a tenth
// and more from round to round, and would carry that into each round's floor.
const cteni = median(telefon.odkaz) / median(telefon.podlaha);
const prenos = median(telefon.bajty);
console.log(`  first paint ${ms(telefon.fcp)}, the markup alone's ${ms(telefon.znaceni)}:   ${prvni.toFixed(2)}x (at most 1.05x: ${prvni <= 1.05 ? 'met' : 'not met'})`);
console.log(`  a link's reading ${ms(telefon.odkaz)}, its floor ${ms(telefon.podlaha)}:   ${cteni.toFixed(2)}x (at most 1.10x: ${cteni <= 1.1 ? 'met' : 'not met'})`);
console.log(`  a first visit to a reading transfers:              ${kib(prenos)} (at most ${kib(ROZPOCET)}: ${prenos <= ROZPOCET ? 'met' : 'not met'})`);
console.log(`For the record, from 127.0.0.1 without throttling, medians of ${KOLIKRAT} first visits:`);
const pomer = (klic) => `${median(vysledky[klic]).toFixed(1)} ms, ${(median(vysledky[klic]) / median(vysledky.hola)).toFixed(2)}x the bare page's`;
console.log(`  navigation -> the page on screen (first paint):       ${pomer('fcp')}`);
console.log(`  navigation -> first paint of a bare one-line page:    ${median(vysledky.hola).toFixed(1)} ms`);
console.log(`  first paint, the page's markup alone:                 ${pomer('znaceni')}`);
console.log(`  navigation -> a link's reading shown (engine loaded):  ${median(vysledky.odkaz).toFixed(1)} ms`);
console.log(`  one OK, press -> reading in the page:                 ${median(vysledky.ok).toFixed(2)} ms`);
console.log(`  the engine's reading alone (call + text + JSON.parse): ${engine.us.toFixed(2)} us`);
console.log(`releases: the second load ran the new release:       ${vydani.druhe} of ${VYDANI}`);
console.log(`releases: first load's start -> new worker in control: median ${median(vydani.prevzeti).toFixed(0)} ms, at most ${Math.max(...vydani.prevzeti).toFixed(0)} ms`);
