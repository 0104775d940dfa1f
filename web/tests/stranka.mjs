// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's browser tests share: the browser and the server, started before a file's tests
// and stopped after them; a fresh page with a fixed clock; finding fields and buttons as a user
// does; reading a date and waiting for it; what the tool says of the same date; axe-core.
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join } from 'node:path';
import { after, before } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { CLI, ENGINE, SITE, servirujWeb, spustProhlizec } from '../prohlizec.mjs';

const axeZdroj = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Noon of 15 January 2026 in Prague.
export const DNES = '15.1.2026';
export const DNES_CAS = new Date('2026-01-15T12:00:00+01:00');

// The result elements and the keys of the tool's JSON they show, in the page's order: the
// engine's results by their keys, as the page's HTML places them. Set before the tests run.
export let VYSLEDKY;

export function cliJson(datum, dnes = DNES) {
  return JSON.parse(execFileSync(CLI, ['--lang', 'cs', '--json', '--today', dnes, datum], { encoding: 'utf8' }));
}
export function cliText(datum, dnes = DNES) {
  return execFileSync(CLI, ['--lang', 'cs', '--today', dnes, datum], { encoding: 'utf8' });
}

let prohlizec;
let server;
// Set before the tests run: the page's address and the engine's module.
export let url;
export let engine;
before(async () => {
  ({ server, url } = await servirujWeb());
  prohlizec = await spustProhlizec();
  engine = await nactiModul(ENGINE);
  const html = readFileSync(join(SITE, 'index.html'), 'utf8');
  const misto = (k) => html.indexOf(`id="${k}"`);
  VYSLEDKY = Object.keys(engine.vyklad(naDatum('15.6.1980'), naDatum(DNES)).vysledky)
    .sort((a, b) => misto(a) - misto(b));
});
after(async () => {
  await prohlizec?.close();
  server?.close();
});

// A fresh page with the clock fixed at `cas`; `chyby` collects the page's uncaught errors and
// every breach of its content security policy.
export async function otevri({ adresa = '', cas = DNES_CAS, pisma, ...volby } = {}) {
  const kontext = await prohlizec.newContext({
    locale: 'cs-CZ', timezoneId: 'Europe/Prague', serviceWorkers: 'block', ...volby,
  });
  const stranka = await kontext.newPage();
  const chyby = [];
  stranka.on('pageerror', (e) => chyby.push(e.message));
  await stranka.exposeFunction('hlasPoruseni', (t) => chyby.push(t));
  await stranka.addInitScript(() => document.addEventListener('securitypolicyviolation',
    (e) => window.hlasPoruseni(`CSP ${e.violatedDirective} ${e.blockedURI}`)));
  // The user's own text size (200 % is 32 px), as a browser's settings set it.
  if (pisma) {
    const cdp = await kontext.newCDPSession(stranka);
    await cdp.send('Page.enable');
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: pisma, fixed: pisma } });
  }
  await stranka.clock.setFixedTime(cas);
  await stranka.goto(adresa === 'about:blank' ? adresa : url + adresa);
  return { kontext, stranka, chyby };
}

// Loads the page afresh in a page that `otevri` made, at `adresa` with the clock at `cas`: a new
// document, as a new visit loads it (the page keeps in the browser's storage only that it offered
// a browser in another language its page, which never comes to a Czech browser), without the
// cost of a new context for each case of a long table.
export async function znovu(stranka, { adresa = '', cas = DNES_CAS } = {}) {
  await stranka.clock.setFixedTime(cas);
  await stranka.goto('about:blank');
  await stranka.goto(url + adresa);
}

// One page shared by several tests of a file, each given a fresh document by `znovu`: a new page
// costs the browser about as much as a test's own work, a new document in the same page a
// fraction of it. Each call sets the window's size, the text size and the colour scheme it names
// (or the defaults) and resets what a test may leave behind (the errors seen, print media); the
// page closes after the tests of the suite that asked for it.
const OKNO = { width: 1280, height: 720 };
export function sdilenaStranka(volby = {}) {
  let otevrena;
  let cdp;
  after(() => otevrena?.kontext.close());
  return async ({ adresa = '', cas = DNES_CAS, viewport = OKNO, pisma, colorScheme = 'light' } = {}) => {
    if (!otevrena) {
      otevrena = await otevri({ adresa: 'about:blank', cas, viewport, colorScheme, ...volby });
      cdp = await otevrena.kontext.newCDPSession(otevrena.stranka);
      await cdp.send('Page.enable');
    }
    const { stranka } = otevrena;
    otevrena.chyby.length = 0;
    await stranka.setViewportSize(viewport);
    await stranka.emulateMedia({ media: null, colorScheme });
    // The browser's own text sizes, 16 and 13 px unless a test asks for more.
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: pisma ?? 16, fixed: pisma ?? 13 } });
    await znovu(stranka, { adresa, cas });
    return otevrena;
  };
}

export const pole = (stranka, jmeno) => stranka.getByRole('textbox', { name: jmeno, exact: true });
export const tlacitko = (stranka, jmeno) => stranka.getByRole('button', { name: jmeno, exact: true });

export async function vysledky(stranka) {
  return Object.fromEntries(await Promise.all(
    VYSLEDKY.map(async (id) => [id, await stranka.locator(`#${id}`).textContent()])));
}
// What axe-core finds wrong on the page as it is now, one line a rule.
export async function axe(stranka) {
  await stranka.addScriptTag({ content: axeZdroj });
  return stranka.evaluate(async () => {
    const r = await window.axe.run(document);
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  });
}
// Waits until the reading of `datum` is on screen: the page sets the reading's link last. (The
// address alone would not do: a link carries its date before the page has read it.)
export async function pockejNaCteni(stranka, datum) {
  await stranka.waitForFunction(
    (h) => location.hash === h && document.getElementById('odkaz')?.getAttribute('href') === h,
    `#${datum}`);
}
export async function zadej(stranka, den, mesic, rok) {
  await pole(stranka, 'Den').fill(String(den));
  await pole(stranka, 'Měsíc').fill(String(mesic));
  await pole(stranka, 'Rok').fill(String(rok));
}
export async function precti(stranka, datum) {
  await zadej(stranka, ...datum.split('.'));
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, datum);
}
export function ocekavane(datum, dnes = DNES) {
  const r = cliJson(datum, dnes);
  return Object.fromEntries(VYSLEDKY.map((k) => [k, String(r[k])]));
}
// How rare the past life of `datum` is, as the page shows it and as it tells screen readers,
// with the count the tool gives.
export function vzacnost(datum, dnes = DNES) {
  const n = cliJson(datum, dnes).vzacnost;
  return {
    n,
    radek: `Stejný minulý život: ${n} ze\u00a073\u00a0049 dnů narození v\u00a0letech 1900–2099`,
    veta: `Stejný minulý život připadá na ${n} ze\u00a073\u00a0049 dnů narození v\u00a0letech 1900 až 2099.`,
  };
}
export const naDatum = (t) => { const [den, mesic, rok] = t.split('.').map(Number); return { den, mesic, rok }; };
export const DNES_DATUM = naDatum(DNES);
// The message beside the buttons, and the one beside the fields (the live region holds the same
// words for a screen reader).
export const zprava = (stranka, text) => stranka.locator('#zprava').filter({ hasText: text });
export const zpravaPole = (stranka, text) => stranka.locator('.zprava-pole').filter({ hasText: text });
// What the live region holds, every node added to it in order.
export async function sledujHlaseni(stranka) {
  await stranka.evaluate(() => {
    window.hlaseni = [];
    new MutationObserver((zmeny) => {
      for (const z of zmeny) for (const n of z.addedNodes) window.hlaseni.push(n.textContent);
    }).observe(document.querySelector('[aria-live="polite"]'), { childList: true, subtree: true });
  });
}

// Reads `datum` through the fields named in language `j`.
export async function prectiV(stranka, j, datum) {
  for (const [i, cast] of datum.split('.').entries()) await pole(stranka, j.pole[i]).fill(cast);
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, datum);
}
