// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the page in headless Chromium, served from 127.0.0.1 on a first visit (no service
// worker, no cache): medians of fresh pages for
//   - navigation to the page on screen (first contentful paint), against a bare page of one
//     line of text served the same way (the machine's own floor), and their ratio,
//   - the same for two copies of the page that show where its first paint's time goes: one with
//     its stylesheet inlined (allowed by the stylesheet's hash in the policy: no round trip for
//     the stylesheet) and one with neither stylesheet nor scripts (the page's markup alone),
//   - navigation to a link's reading (#15.6.1980) computed and shown (the engine loaded),
//   - one OK, from the press to the reading in the page,
// and the engine's own reading through the page's wrapper (rozhrani.js: call, text to
// JavaScript, JSON.parse) averaged over 100,000. The first paints alternate, so that the
// load of a shared machine falls on all alike. The two aims are printed with their ratios: the
// first paint within 1.05x the markup alone's, a link's reading within 1.3x the first paint.
// Then releases, as a user meets them: ten new releases published one after another while the
// page is installed and open (served with a max-age, as static hosts do), each loaded twice; how
// long after the first load's start the new release's worker took the page over, and whether
// the second load ran it.
// Usage: node web/bench.mjs   (after scripts/web.sh --build --tests)
import { createHash } from 'node:crypto';
import {
  cpSync, mkdtempSync, readFileSync, readdirSync, renameSync, rmSync, symlinkSync, writeFileSync,
} from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { SITE, servirujWeb, spustProhlizec } from './prohlizec.mjs';
import { serve } from './serve.mjs';
import { zapecet } from './vydani.mjs';

const KOLIKRAT = 15;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const { server, url } = await servirujWeb();
const holaSlozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
writeFileSync(join(holaSlozka, 'index.html'),
  '<!doctype html><meta charset="utf-8"><title>x</title><p>Zorvilka</p>');
const hola = await serve(holaSlozka);

// A copy of the built site whose page is changed by `uprav(html, css)`, served the same way.
async function kopieStranky(uprav) {
  const slozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
  cpSync(SITE, slozka, { recursive: true });
  const html = readFileSync(join(slozka, 'index.html'), 'utf8');
  const v = join(slozka, 'v', readdirSync(join(slozka, 'v'))[0]);
  writeFileSync(join(slozka, 'index.html'), uprav(html, readFileSync(join(v, 'styl.css'), 'utf8')));
  return { slozka, ...(await serve(slozka)) };
}
const STYL = /<link rel="stylesheet"[^>]*>/;
const vlozeny = await kopieStranky((html, css) => html.replace(STYL, `<style>${css}</style>`)
  .replace("style-src 'self'",
    `style-src 'self' 'sha256-${createHash('sha256').update(css).digest('base64')}'`));
const holeZnaceni = await kopieStranky((html) => html.replace(STYL, '')
  .replace(/<script\b[^>]*><\/script>/g, ''));
const prohlizec = await spustProhlizec({ cely: true });
const vysledky = { hola: [], fcp: [], vlozeny: [], znaceni: [], odkaz: [], ok: [] };
let engine;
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
  for (let i = 0; i < KOLIKRAT; ++i) {
    let kontext;
    let stranka;
    for (const [klic, adresa] of [['hola', hola.url], ['fcp', url], ['vlozeny', vlozeny.url],
      ['znaceni', holeZnaceni.url]]) {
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
    if (i === 0) {
      engine = await stranka.evaluate(async () => {
        const { rozhrani } = await import('./rozhrani.js');
        const e = rozhrani(await globalThis.Zorvilka());
        const N = 100000;
        const dnes = { den: 15, mesic: 1, rok: 2026 };
        let soucet = 0;
        const t0 = performance.now();
        for (let j = 0; j < N; ++j) {
          const r = e.cteni({ den: 1 + (j % 31), mesic: 1 + (j % 12), rok: 1900 + (j % 127) }, dnes);
          soucet += r.vek;
        }
        return { us: ((performance.now() - t0) * 1000) / N, soucet };
      });
    }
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
  for (const kopie of [vlozeny, holeZnaceni]) {
    kopie.server.close();
    rmSync(kopie.slozka, { recursive: true });
  }
}
console.log(`Chromium ${prohlizec.version()}, medians of ${KOLIKRAT} first visits`);
console.log(`navigation -> the page on screen (first paint):        ${median(vysledky.fcp).toFixed(1)} ms`);
console.log(`navigation -> first paint of a bare one-line page:    ${median(vysledky.hola).toFixed(1)} ms`);
const pomer = (klic) => `${median(vysledky[klic]).toFixed(1)} ms, ${(median(vysledky[klic]) / median(vysledky.hola)).toFixed(2)}x`;
console.log(`first paint, the page against the bare page:          ${(median(vysledky.fcp) / median(vysledky.hola)).toFixed(2)}x`);
console.log(`first paint, the page with its stylesheet inlined:     ${pomer('vlozeny')}`);
console.log(`first paint, the page's markup alone (no CSS, no JS):  ${pomer('znaceni')}`);
console.log(`navigation -> a link's reading shown (engine loaded):   ${median(vysledky.odkaz).toFixed(1)} ms`);
const znaceni = median(vysledky.fcp) / median(vysledky.znaceni);
const odkaz = median(vysledky.odkaz) / median(vysledky.fcp);
console.log(`aim: first paint / the markup alone's first paint:     ${znaceni.toFixed(2)}x (at most 1.05x: ${znaceni <= 1.05 ? 'met' : 'not met'})`);
console.log(`aim: a link's reading / the first paint:                ${odkaz.toFixed(2)}x (at most 1.3x: ${odkaz <= 1.3 ? 'met' : 'not met'})`);
console.log(`one OK, press -> reading in the page:                  ${median(vysledky.ok).toFixed(2)} ms`);
console.log(`the engine's reading alone (call + text + JSON.parse):  ${engine.us.toFixed(2)} us`);
console.log(`releases: the second load ran the new release:       ${vydani.druhe} of ${VYDANI}`);
console.log(`releases: first load's start -> new worker in control: median ${median(vydani.prevzeti).toFixed(0)} ms, at most ${Math.max(...vydani.prevzeti).toFixed(0)} ms`);
