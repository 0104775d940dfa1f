// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of the page in headless Chromium, served from 127.0.0.1 on a first visit (no service
// worker, no cache): medians of fresh pages for
//   - navigation to the page on screen (first contentful paint), against a bare page of one
//     line of text served the same way (the machine's own floor), and their ratio,
//   - navigation to a link's reading (#15.6.1980) computed and shown (the engine loaded),
//   - one OK, from the press to the reading in the page,
// and the engine's own reading through the page's wrapper (rozhrani.js: call, text to
// JavaScript, JSON.parse) averaged over 100,000. The two first paints alternate, so that the
// load of a shared machine falls on both alike.
// Usage: node web/bench.mjs   (after scripts/web.sh --build --tests)
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { servirujWeb, spustProhlizec } from './prohlizec.mjs';
import { serve } from './serve.mjs';

const KOLIKRAT = 15;
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const { server, url } = await servirujWeb();
const holaSlozka = mkdtempSync(join(tmpdir(), 'zorvilka-bench-'));
writeFileSync(join(holaSlozka, 'index.html'),
  '<!doctype html><meta charset="utf-8"><title>x</title><p>Zorvilka</p>');
const hola = await serve(holaSlozka);
const prohlizec = await spustProhlizec();
const vysledky = { hola: [], fcp: [], odkaz: [], ok: [] };
let engine;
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
    let { kontext, stranka } = await novaStranka();
    await stranka.goto(hola.url);
    vysledky.hola.push(await cekej(stranka, 'first-contentful-paint'));
    await kontext.close();

    ({ kontext, stranka } = await novaStranka());
    await stranka.goto(url);
    vysledky.fcp.push(await cekej(stranka, 'first-contentful-paint'));
    await kontext.close();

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
} finally {
  await prohlizec.close();
  server.close();
  hola.server.close();
  rmSync(holaSlozka, { recursive: true });
}
console.log(`Chromium ${prohlizec.version()}, medians of ${KOLIKRAT} first visits`);
console.log(`navigation -> the page on screen (first paint):        ${median(vysledky.fcp).toFixed(1)} ms`);
console.log(`navigation -> first paint of a bare one-line page:    ${median(vysledky.hola).toFixed(1)} ms`);
console.log(`first paint, the page against the bare page:          ${(median(vysledky.fcp) / median(vysledky.hola)).toFixed(2)}x`);
console.log(`navigation -> a link's reading shown (engine loaded):   ${median(vysledky.odkaz).toFixed(1)} ms`);
console.log(`one OK, press -> reading in the page:                  ${median(vysledky.ok).toFixed(2)} ms`);
console.log(`the engine's reading alone (call + text + JSON.parse):  ${engine.us.toFixed(2)} us`);
