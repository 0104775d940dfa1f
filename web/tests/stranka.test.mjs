// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium: waiting for a date, readings against zorvilka-cli, the
// fields' rule and its messages, the facts behind the signs, links, copying, sharing and the
// picture, what a screen reader is given, the credits dialog, keyboard and focus, both colour
// schemes under axe-core, phone screens with large text, print, and the content security policy.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { CLI, ENGINE, servirujWeb, spustProhlizec } from '../prohlizec.mjs';

const axeZdroj = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Noon of 15 January 2026 in Prague.
const DNES = '15.1.2026';
const DNES_CAS = new Date('2026-01-15T12:00:00+01:00');

// The result elements and the keys of the tool's JSON they show.
const VYSLEDKY = ['stastne', 'vek', 'textznameni', 'textcina', 'rokzivota', 'pohlavi', 'textmista',
  'textpovolani'];

function cliJson(datum, dnes = DNES) {
  return JSON.parse(execFileSync(CLI, ['--lang', 'cs', '--json', '--today', dnes, datum], { encoding: 'utf8' }));
}
function cliText(datum, dnes = DNES) {
  return execFileSync(CLI, ['--lang', 'cs', '--today', dnes, datum], { encoding: 'utf8' });
}

let prohlizec;
let server;
let url;
let engine;
before(async () => {
  ({ server, url } = await servirujWeb());
  prohlizec = await spustProhlizec();
  engine = await nactiModul(ENGINE);
});
after(async () => {
  await prohlizec?.close();
  server?.close();
});

// A fresh page with the clock fixed at `cas`; `chyby` collects the page's uncaught errors and
// every breach of its content security policy.
async function otevri({ adresa = '', cas = DNES_CAS, pisma, ...volby } = {}) {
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
  await stranka.goto(url + adresa);
  return { kontext, stranka, chyby };
}

const pole = (stranka, jmeno) => stranka.getByRole('textbox', { name: jmeno, exact: true });
const tlacitko = (stranka, jmeno) => stranka.getByRole('button', { name: jmeno, exact: true });

async function vysledky(stranka) {
  return Object.fromEntries(await Promise.all(
    VYSLEDKY.map(async (id) => [id, await stranka.locator(`#${id}`).textContent()])));
}
// What axe-core finds wrong on the page as it is now, one line a rule.
async function axe(stranka) {
  await stranka.addScriptTag({ content: axeZdroj });
  return stranka.evaluate(async () => {
    const r = await window.axe.run(document);
    return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
  });
}
// Waits until the reading of `datum` is on screen: the page sets the reading's link last. (The
// address alone would not do: a link carries its date before the page has read it.)
async function pockejNaCteni(stranka, datum) {
  await stranka.waitForFunction(
    (h) => location.hash === h && document.getElementById('odkaz')?.getAttribute('href') === h,
    `#${datum}`);
}
async function zadej(stranka, den, mesic, rok) {
  await pole(stranka, 'Den').fill(String(den));
  await pole(stranka, 'Měsíc').fill(String(mesic));
  await pole(stranka, 'Rok').fill(String(rok));
}
async function precti(stranka, datum) {
  await zadej(stranka, ...datum.split('.'));
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, datum);
}
function ocekavane(datum, dnes = DNES) {
  const r = cliJson(datum, dnes);
  return Object.fromEntries(VYSLEDKY.map((k) => [k, String(r[k])]));
}
const naDatum = (t) => { const [den, mesic, rok] = t.split('.').map(Number); return { den, mesic, rok }; };
const DNES_DATUM = naDatum(DNES);
// The message beside the buttons, and the one beside the fields (the live region holds the same
// words for a screen reader).
const zprava = (stranka, text) => stranka.locator('#zprava').filter({ hasText: text });
const zpravaPole = (stranka, text) => stranka.locator('.zprava-pole').filter({ hasText: text });
// What the live region holds, every node added to it in order.
async function sledujHlaseni(stranka) {
  await stranka.evaluate(() => {
    window.hlaseni = [];
    new MutationObserver((zmeny) => {
      for (const z of zmeny) for (const n of z.addedNodes) window.hlaseni.push(n.textContent);
    }).observe(document.querySelector('[aria-live="polite"]'), { childList: true, subtree: true });
  });
}

describe('the page', () => {
  test('waits for a date before the first reading: a hint, the fields, no results', async () => {
    const { kontext, stranka, chyby } = await otevri();
    await stranka.getByText('Zadejte datum narození a stiskněte OK').waitFor();
    assert.equal(await pole(stranka, 'Den').inputValue(), '15');
    assert.equal(await pole(stranka, 'Měsíc').inputValue(), '6');
    assert.equal(await pole(stranka, 'Rok').inputValue(), '1980');
    for (const n of ['Šťastné číslo', 'Věk', 'Znamení', 'Čínský horoskop', 'V minulém životě jste...'])
      assert.equal(await stranka.getByRole('heading', { name: n }).count(), 0, n);
    for (const id of VYSLEDKY) assert.equal(await stranka.locator(`#${id}`).isVisible(), false, id);
    for (const b of ['Kopírovat výsledek', 'Sdílet', 'Uložit obrázek'])
      assert.equal(await tlacitko(stranka, b).count(), 0, b);
    assert.equal(new URL(stranka.url()).hash, '');
    // After OK the hint gives way to the reading.
    await tlacitko(stranka, 'OK').click();
    await pockejNaCteni(stranka, '15.6.1980');
    assert.equal(await stranka.getByText('Zadejte datum narození a stiskněte OK').isVisible(), false);
    assert.deepEqual(await vysledky(stranka), ocekavane('15.6.1980'));
    assert.deepEqual(chyby, []);
    await kontext.close();
  });

  test('typed dates read as zorvilka-cli reads them, each sign captioned', async () => {
    const kCases = ['15.6.1980', '1.1.1900', '31.12.1999', '29.2.2000', '31.2.2026', '15.1.2026',
      '16.1.2025', '21.5.1955', '22.6.2011'];
    const { kontext, stranka, chyby } = await otevri();
    for (const datum of kCases) {
      await precti(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), datum);
    }
    const nadpisy = await stranka.getByRole('heading').allTextContents();
    for (const n of ['Šťastné číslo', 'Věk', 'Znamení', 'Čínský horoskop', 'V minulém životě jste...',
      'žil(a) kolem roku', 'byl(a)', 'žil(a) na místě zvaném', 'pracoval(a) jako'])
      assert.equal(nadpisy.filter((t) => t === n).length, 1, `caption ${n}`);
    // The Chinese sign sits under its own caption, not under the zodiac's.
    assert.equal(await stranka.locator('#textcina').evaluate((e) => e.previousElementSibling.textContent),
      'Čínský horoskop');
    assert.deepEqual(chyby, []);
    await kontext.close();
  });

  test('the facts behind the signs: the zodiac sign\'s dates and the Chinese year\'s span', async () => {
    // January dates before and after the Chinese new year, and the ends of the table.
    const kCases = [
      { datum: '15.1.1980', znameni: 'Kozoroh: 22. 12. – 20. 1.', cina: 'Koza, živel země: od 28. 1. 1979 do 15. 2. 1980' },
      { datum: '20.2.1980', znameni: 'Vodnář: 21. 1. – 20. 2.', cina: 'Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981' },
      { datum: '15.6.1980', znameni: 'Blíženci: 21. 5. – 21. 6.', cina: 'Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981' },
      { datum: '22.1.2023', znameni: 'Vodnář: 21. 1. – 20. 2.', cina: 'Králík, živel voda: od 22. 1. 2023 do 9. 2. 2024' },
      { datum: '21.1.2023', znameni: 'Vodnář: 21. 1. – 20. 2.', cina: 'Tygr, živel voda: od 1. 2. 2022 do 21. 1. 2023' },
      { datum: '1.1.1900', znameni: 'Kozoroh: 22. 12. – 20. 1.', cina: 'Kanec, živel země: do 30. 1. 1900' },
    ];
    const { kontext, stranka } = await otevri();
    for (const c of kCases) {
      await precti(stranka, c.datum);
      assert.equal(await stranka.locator('#fakta-znameni').textContent(), c.znameni, c.datum);
      assert.equal(await stranka.locator('#fakta-cina').textContent(), c.cina, c.datum);
      const r = cliJson(c.datum);
      assert.ok(c.znameni.startsWith(`${r.textznameni}:`) && c.cina.startsWith(`${r.textcina},`), c.datum);
      assert.ok(await stranka.getByText(c.cina).isVisible());
    }
    await kontext.close();
  });

  test('Enter in each field is OK', async () => {
    for (const [jmeno, datum] of [['Den', '3.4.1950'], ['Měsíc', '4.5.1960'], ['Rok', '5.6.1970']]) {
      const { kontext, stranka } = await otevri();
      await zadej(stranka, ...datum.split('.'));
      await pole(stranka, jmeno).press('Enter');
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), jmeno);
      await kontext.close();
    }
  });

  test('fields are text fields with the hints a birth date needs', async () => {
    const { kontext, stranka } = await otevri();
    const kCases = [['Den', 'bday-day'], ['Měsíc', 'bday-month'], ['Rok', 'bday-year']];
    for (const [jmeno, autocomplete] of kCases) {
      const p = pole(stranka, jmeno);
      assert.deepEqual(await p.evaluate((e) => [e.type, e.inputMode, e.autocomplete]),
        ['text', 'numeric', autocomplete], jmeno);
    }
    // The group is named by its legend, and the bounds are its hint.
    const skupina = stranka.getByRole('group', { name: 'Datum vašeho narození' });
    const hint = await skupina.evaluate((e) =>
      document.getElementById(e.getAttribute('aria-describedby')).textContent);
    assert.equal(hint, 'Den 1–31, měsíc 1–12, rok 1900–2026');
    await kontext.close();
  });

  test('a field not read as typed says what it was read as, beside it and to a screen reader', async () => {
    // The field, what is typed into it (the others keep 15, 6, 1980), the browser's clock, what
    // the field shows after OK and the message beside it ('' when read as typed).
    const R = DNES_CAS;
    const kCases = [
      { pole: 'Den', text: '45', cas: R, dnes: DNES, cte: '31', zprava: 'Den 45 neexistuje, použit 31.' },
      { pole: 'Den', text: '0', cas: R, dnes: DNES, cte: '1', zprava: 'Den 0 neexistuje, použit 1.' },
      { pole: 'Den', text: '', cas: R, dnes: DNES, cte: '1', zprava: 'Den není vyplněn, použit 1.' },
      { pole: 'Den', text: '2500', cas: R, dnes: DNES, cte: '31', zprava: 'Den 2500 neexistuje, použit 31.' },
      { pole: 'Den', text: '-3', cas: R, dnes: DNES, cte: '1', zprava: 'Den -3 neexistuje, použit 1.' },
      { pole: 'Den', text: '1e3', cas: R, dnes: DNES, cte: '1', zprava: 'Den „1e3“ není celé číslo, použit 1.' },
      { pole: 'Den', text: 'abc', cas: R, dnes: DNES, cte: '1', zprava: 'Den „abc“ není celé číslo, použit 1.' },
      { pole: 'Den', text: ' 7 ', cas: R, dnes: DNES, cte: '7', zprava: '' },
      { pole: 'Měsíc', text: '0', cas: R, dnes: DNES, cte: '1', zprava: 'Měsíc 0 neexistuje, použit 1.' },
      { pole: 'Měsíc', text: '', cas: R, dnes: DNES, cte: '1', zprava: 'Měsíc není vyplněn, použit 1.' },
      { pole: 'Měsíc', text: '2500', cas: R, dnes: DNES, cte: '12', zprava: 'Měsíc 2500 neexistuje, použit 12.' },
      { pole: 'Měsíc', text: 'xyz', cas: R, dnes: DNES, cte: '1', zprava: 'Měsíc „xyz“ není celé číslo, použit 1.' },
      { pole: 'Rok', text: '1850', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok 1850 je mimo roky 1900 až 2026, použit 1900.' },
      { pole: 'Rok', text: '2100', cas: R, dnes: DNES, cte: '2026', zprava: 'Rok 2100 je mimo roky 1900 až 2026, použit 2026.' },
      { pole: 'Rok', text: '0', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok 0 je mimo roky 1900 až 2026, použit 1900.' },
      { pole: 'Rok', text: '', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok není vyplněn, použit 1900.' },
      { pole: 'Rok', text: 'rok', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok „rok“ není celé číslo, použit 1900.' },
      { pole: 'Rok', text: '9'.repeat(400), cas: R, dnes: DNES, cte: '2026', zprava: 'Rok 999999999999… je mimo roky 1900 až 2026, použit 2026.' },
      { pole: 'Rok', text: '2500', cas: new Date('2150-03-01T12:00:00+01:00'), dnes: '1.3.2150', cte: '2099', zprava: 'Rok 2500 je mimo roky 1900 až 2099, použit 2099.' },
      { pole: 'Rok', text: '2027', cas: new Date('2027-01-01T00:30:00+01:00'), dnes: '1.1.2027', cte: '2027', zprava: '' },
      { pole: 'Rok', text: '2027', cas: new Date('2026-12-31T23:30:00+01:00'), dnes: '31.12.2026', cte: '2026', zprava: 'Rok 2027 je mimo roky 1900 až 2026, použit 2026.' },
    ];
    for (const c of kCases) {
      const { kontext, stranka } = await otevri({ cas: c.cas });
      await sledujHlaseni(stranka);
      const p = pole(stranka, c.pole);
      await p.fill('');
      // Typed key by key, as a person would; a long run pasted.
      if (c.text.length > 20) await p.fill(c.text);
      else await p.pressSequentially(c.text);
      await p.press('Enter');
      const cteni = { Den: '15', Měsíc: '6', Rok: '1980', [c.pole]: c.cte };
      const datum = `${cteni.Den}.${cteni['Měsíc']}.${cteni.Rok}`;
      await pockejNaCteni(stranka, datum);
      const popis = `${c.pole} "${c.text.slice(0, 20)}"`;
      assert.equal(await p.inputValue(), c.cte, popis);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum, c.dnes), popis);
      const zpravy = await stranka.locator('.zprava-pole:visible').allTextContents();
      const popisPole = await p.evaluate((e) => (e.getAttribute('aria-describedby') ?? '').split(' ')
        .filter(Boolean).map((id) => document.getElementById(id).textContent).join(' '));
      await stranka.waitForFunction(() => window.hlaseni.length === 1);
      const hlaseni = (await stranka.evaluate(() => window.hlaseni))[0];
      const ohlaseni = engine.ohlaseni(naDatum(datum), naDatum(c.dnes));
      if (c.zprava) {
        assert.deepEqual(zpravy, [c.zprava], popis);
        assert.equal(popisPole, c.zprava, `${popis}: the field is described by its message`);
        assert.equal(hlaseni, `${c.zprava} ${ohlaseni}`, popis);
      } else {
        assert.deepEqual(zpravy, [], popis);
        assert.equal(popisPole, '', popis);
        assert.equal(hlaseni, ohlaseni, popis);
      }
      await kontext.close();
    }
  });

  test('a message goes once the field is read as typed', async () => {
    const { kontext, stranka } = await otevri();
    await pole(stranka, 'Den').fill('45');
    await tlacitko(stranka, 'OK').click();
    await zpravaPole(stranka, 'Den 45 neexistuje, použit 31.').waitFor();
    await precti(stranka, '3.4.1950');
    assert.equal(await stranka.locator('.zprava-pole:visible').count(), 0);
    await kontext.close();
  });

  test('a link with a date shows its reading at once; a bad one is brought into range', async () => {
    const kCases = [
      { adresa: '#15.6.1980', datum: '15.6.1980' },
      { adresa: '#31.12.1999', datum: '31.12.1999' },
      { adresa: '#1.1.1900', datum: '1.1.1900' },
      { adresa: '#40.13.2500', datum: '31.12.2026' },
      { adresa: '#0.0.0', datum: '1.1.1900' },
      { adresa: '#abc', datum: '1.1.1900' },
      { adresa: '#15.6', datum: '15.6.1900' },
      { adresa: '#%E2%80.6.1980', datum: '1.6.1980' },
      { adresa: '#15.6.1980.7', datum: '15.6.1980' },
      { adresa: '#%2015.%206.1980', datum: '15.6.1980' },
      { adresa: `#15.6.${'9'.repeat(400)}`, datum: '15.6.2026' },
    ];
    for (const { adresa, datum } of kCases) {
      const { kontext, stranka, chyby } = await otevri({ adresa });
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), adresa);
      const [d, m, r] = datum.split('.');
      assert.equal(await pole(stranka, 'Den').inputValue(), d, adresa);
      assert.equal(await pole(stranka, 'Měsíc').inputValue(), m, adresa);
      assert.equal(await pole(stranka, 'Rok').inputValue(), r, adresa);
      assert.deepEqual(chyby, [], adresa);
      await kontext.close();
    }
  });

  test('a new date in the address of an open page is read too', async () => {
    const { kontext, stranka } = await otevri({ adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    await stranka.evaluate(() => { location.hash = '#2.3.1984'; });
    await stranka.waitForFunction(() => document.getElementById('rok').value === '1984');
    assert.deepEqual(await vysledky(stranka), ocekavane('2.3.1984'));
    await kontext.close();
  });

  test('copying gives the reading as the window copies it, then its link; each copy is heard', async () => {
    const { kontext, stranka } = await otevri();
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await precti(stranka, '31.12.1999');
    await sledujHlaseni(stranka);
    for (let i = 0; i < 3; ++i) {
      await stranka.evaluate(() => navigator.clipboard.writeText('-'));
      await tlacitko(stranka, 'Kopírovat výsledek').click();
      await stranka.waitForFunction((n) => window.hlaseni.length === n, i + 1);
      assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
        `${cliText('31.12.1999')}${url}#31.12.1999`);
      assert.equal(await zprava(stranka, 'Zkopírováno').textContent(), 'Zkopírováno');
    }
    // Each one differs from the one before, or a screen reader would drop it as a duplicate.
    assert.deepEqual(await stranka.evaluate(() => window.hlaseni),
      ['Zkopírováno', 'Znovu. Zkopírováno', 'Zkopírováno']);
    await kontext.close();
  });

  test('Sdílet always works: the device shares the reading, else its link is copied', async () => {
    // What navigator.share does on the device: takes the data, refuses it, or is missing.
    for (const odpoved of ['ok', 'NotAllowedError', 'zadne']) {
      const { kontext, stranka } = await otevri();
      await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
      await stranka.addInitScript((o) => {
        window.sdileno = [];
        if (o === 'zadne') {
          delete Navigator.prototype.share;
          return;
        }
        navigator.share = async (data) => {
          window.sdileno.push(data);
          if (o !== 'ok') throw new DOMException('refused', o);
        };
      }, odpoved);
      await stranka.reload();
      await precti(stranka, '15.6.1980');
      await stranka.evaluate(() => navigator.clipboard.writeText('-'));
      await tlacitko(stranka, 'Sdílet').click();
      if (odpoved !== 'zadne') {
        await stranka.waitForFunction(() => window.sdileno.length === 1);
        const [data] = await stranka.evaluate(() => window.sdileno);
        assert.equal(data.text, cliText('15.6.1980'), odpoved);
        assert.equal(data.url, `${url}#15.6.1980`, odpoved);
      }
      if (odpoved !== 'ok') {
        await zprava(stranka, 'Odkaz na výsledek zkopírován').waitFor();
        assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()), `${url}#15.6.1980`);
      }
      await kontext.close();
    }
  });

  test('the reading says that its link opens it', async () => {
    const { kontext, stranka } = await otevri({ adresa: '#2.3.1984' });
    await pockejNaCteni(stranka, '2.3.1984');
    const odkaz = stranka.getByRole('link', { name: `${url}#2.3.1984` });
    assert.equal(await odkaz.getAttribute('href'), '#2.3.1984');
    assert.match(await odkaz.locator('..').textContent(), /^Odkaz na tento výsledek: /);
    await kontext.close();
  });

  test('"Uložit obrázek" gives a PNG of the reading, the same in both schemes', async () => {
    const obrazky = [];
    for (const colorScheme of ['light', 'dark']) {
      const { kontext, stranka, chyby } = await otevri({ colorScheme, adresa: '#15.6.1980' });
      await pockejNaCteni(stranka, '15.6.1980');
      const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
        tlacitko(stranka, 'Uložit obrázek').click()]);
      assert.equal(stazeni.suggestedFilename(), 'zorvilka-15-6-1980.png');
      const png = readFileSync(await stazeni.path());
      assert.deepEqual([...png.subarray(0, 8)], [137, 80, 78, 71, 13, 10, 26, 10]);
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [1080, 1350]);
      assert.ok(png.length > 20000 && png.length < 400000, `${png.length} bytes`);
      // The date and the link are in the file's title; its CRC is right, or no viewer reads it.
      assert.ok(png.includes(`tEXtTitle\0Zorvilka ${url}#15.6.1980`));
      // The browser decodes it, and it is no blank page: the date's colours are in it.
      const rozmer = await stranka.evaluate(async (b64) => {
        const bajty = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
        const obr = await createImageBitmap(new Blob([bajty], { type: 'image/png' }));
        const c = new OffscreenCanvas(obr.width, obr.height).getContext('2d');
        c.drawImage(obr, 0, 0);
        const d = c.getImageData(0, 0, obr.width, obr.height).data;
        const barvy = new Set();
        for (let i = 0; i < d.length; i += 4) if (d[i] === 0 && d[i + 1] === 128 && d[i + 2] === 0) barvy.add('zelena');
        return { w: obr.width, h: obr.height, barvy: [...barvy] };
      }, png.toString('base64'));
      assert.deepEqual(rozmer, { w: 1080, h: 1350, barvy: ['zelena'] });
      await zprava(stranka, 'Obrázek uložen').waitFor();
      assert.deepEqual(chyby, []);
      obrazky.push(png);
      await kontext.close();
    }
    assert.ok(obrazky[0].equals(obrazky[1]), 'the same picture in the light and the dark scheme');
  });

  test('where the device shares files, the picture is shared as one', async () => {
    const { kontext, stranka } = await otevri();
    await stranka.addInitScript(() => {
      window.sdileno = [];
      navigator.canShare = (d) => Array.isArray(d?.files);
      navigator.share = async (d) => { window.sdileno.push(d.files.map((f) => [f.name, f.type, f.size])); };
    });
    await stranka.reload();
    await precti(stranka, '15.6.1980');
    await tlacitko(stranka, 'Uložit obrázek').click();
    await stranka.waitForFunction(() => window.sdileno.length === 1);
    const [[[jmeno, typ, velikost]]] = await stranka.evaluate(() => window.sdileno);
    assert.deepEqual([jmeno, typ], ['zorvilka-15-6-1980.png', 'image/png']);
    assert.ok(velikost > 20000);
    await kontext.close();
  });

  test('every reading is announced, the same date again too, and nothing before', async () => {
    const { kontext, stranka } = await otevri();
    await sledujHlaseni(stranka);
    const region = stranka.locator('[aria-live="polite"]');
    assert.equal(await region.count(), 1);
    assert.equal(await region.textContent(), '');
    const kCases = ['15.6.1980', '15.6.1980', '2.8.1931'];
    for (const [i, datum] of kCases.entries()) {
      await precti(stranka, datum);
      await stranka.waitForFunction((n) => window.hlaseni.length === n, i + 1);
    }
    const hlaseni = await stranka.evaluate(() => window.hlaseni);
    // The announcement is the engine's, written to be heard.
    assert.equal(hlaseni[0], 'Datum narození 15. 6. 1980. Šťastné číslo 3, věk 45, znamení Blíženci, ' +
      'čínský horoskop Opice. V minulém životě kolem roku 1200, muž, místo Jih Ameriky, povolání Alchymista.');
    assert.equal(hlaseni[1], `Znovu. ${hlaseni[0]}`);
    assert.equal(hlaseni[2], engine.ohlaseni(naDatum('2.8.1931'), DNES_DATUM));
    await kontext.close();
  });

  test('on load a screen reader finds three landmarks, no status bar and each caption once', async () => {
    const { kontext, stranka } = await otevri();
    await stranka.getByRole('button', { name: 'OK' }).waitFor();
    const cdp = await kontext.newCDPSession(stranka);
    const { nodes: uzly } = await cdp.send('Accessibility.getFullAXTree');
    const viditelne = uzly.filter((n) => !n.ignored);
    const role = (r) => viditelne.filter((n) => n.role?.value === r);
    const orientacni = ['banner', 'complementary', 'contentinfo', 'form', 'main', 'navigation',
      'region', 'search'];
    assert.deepEqual(viditelne.filter((n) => orientacni.includes(n.role?.value)).map((n) => n.role.value)
      .sort(), ['contentinfo', 'form', 'main']);
    for (const r of ['status', 'log', 'alert', 'timer', 'marquee'])
      assert.deepEqual(role(r), [], `no ${r} on the page`);
    // What is read: names of controls and groups, and the text inside them.
    const slova = [...viditelne.filter((n) => n.role?.value !== 'InlineTextBox').map((n) =>
      n.role?.value === 'StaticText' ? n.name?.value : ['group', 'button', 'textbox', 'heading']
        .includes(n.role?.value) ? `${n.role.value}:${n.name?.value}` : null)].filter(Boolean);
    assert.equal(slova.filter((t) => t.endsWith('Datum vašeho narození')).length, 1, slova.join(' | '));
    // Nothing that cannot be used is offered: no disabled control.
    assert.deepEqual(viditelne.filter((n) => n.properties?.some((p) => p.name === 'disabled' && p.value.value))
      .map((n) => n.name?.value), []);
    await kontext.close();
  });

  test('the credits dialog is read when it opens; on closing, the focus is named and nothing stale is left', async () => {
    const { kontext, stranka } = await otevri({ adresa: '#15.6.1980' });
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await pockejNaCteni(stranka, '15.6.1980');
    await tlacitko(stranka, 'Kopírovat výsledek').click();
    await zprava(stranka, 'Zkopírováno').waitFor();
    const odkaz = tlacitko(stranka, 'Poděkování, 2026 tým Zorvilky');
    assert.equal(await odkaz.textContent(), '© 2026 tým Zorvilky');
    const dialog = stranka.getByRole('dialog', { name: 'Zorvilka' });
    assert.equal(await dialog.isVisible(), false);
    await odkaz.click();
    await dialog.waitFor();
    const cdp = await kontext.newCDPSession(stranka);
    const { nodes: uzly } = await cdp.send('Accessibility.getFullAXTree');
    const uzel = uzly.find((n) => n.role?.value === 'dialog');
    assert.equal(uzel.description?.value, '© 2026 tým Zorvilky Technická spolupráce: vývojáři Kelmory');
    assert.deepEqual(await dialog.locator('p').allTextContents(),
      ['© 2026 tým Zorvilky', 'Technická spolupráce: vývojáři Kelmory']);
    assert.equal(await stranka.locator('[aria-live]').textContent(), '', 'no stale message');
    assert.equal(await stranka.locator('#zprava').textContent(), '');
    await stranka.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    assert.ok(await odkaz.evaluate((e) => e === document.activeElement));
    assert.equal(await stranka.locator('[aria-live]').textContent(), '');
    await stranka.keyboard.press('Enter');
    await dialog.waitFor();
    await stranka.keyboard.press('Enter');  // the dialog's OK has the focus
    await dialog.waitFor({ state: 'hidden' });
    assert.ok(await odkaz.evaluate((e) => e === document.activeElement));
    await kontext.close();
  });

  test('the keyboard reaches every control in order, and the focus is always visible', async () => {
    const { kontext, stranka } = await otevri({ adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    const poradi = [];
    for (let i = 0; i < 9; ++i) {
      await stranka.keyboard.press('Tab');
      poradi.push(await stranka.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return { id: e.id, obrys: s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 };
      }));
    }
    assert.deepEqual(poradi.map((p) => p.id),
      ['den', 'mesic', 'rok', 'ok', 'odkaz', 'kopirovat', 'sdilet', 'obrazek', 'podekovani']);
    for (const p of poradi) assert.ok(p.obrys, `focus visible on #${p.id}`);
    await kontext.close();
  });

  for (const schema of ['light', 'dark']) {
    test(`the ${schema} scheme passes axe-core before and after a reading, with a message, the dialog open`, async () => {
      // axe-core comes in as an inline script, which the page's own policy forbids.
      const { kontext, stranka } = await otevri({ colorScheme: schema, bypassCSP: true });
      await stranka.getByRole('button', { name: 'OK' }).waitFor();
      const audit = async (kdy) => assert.deepEqual(await axe(stranka), [], kdy);
      await audit('before a reading');
      await precti(stranka, '31.12.1999');
      await audit('after a reading');
      await pole(stranka, 'Den').fill('45');
      await pole(stranka, 'Den').press('Enter');
      await zpravaPole(stranka, 'Den 45 neexistuje, použit 31.').waitFor();
      await audit('with a message');
      await tlacitko(stranka, 'Poděkování, 2026 tým Zorvilky').click();
      await stranka.getByRole('dialog').waitFor();
      await audit('the dialog open');
      await kontext.close();
    });
  }

  test('the schemes give the results their own colours', async () => {
    // The hue of each result stays the window's; the dark scheme lightens it.
    const barvy = async (schema) => {
      const { kontext, stranka } = await otevri({ colorScheme: schema, adresa: '#15.6.1980' });
      await pockejNaCteni(stranka, '15.6.1980');
      const c = Object.fromEntries(await Promise.all(VYSLEDKY.map(async (id) =>
        [id, await stranka.locator(`#${id}`).evaluate((e) => getComputedStyle(e).color)])));
      await kontext.close();
      return c;
    };
    assert.deepEqual(await barvy('light'), {
      stastne: 'rgb(0, 128, 0)', vek: 'rgb(118, 118, 118)', textznameni: 'rgb(0, 0, 255)',
      textcina: 'rgb(122, 122, 0)', rokzivota: 'rgb(0, 0, 128)', pohlavi: 'rgb(0, 128, 128)',
      textmista: 'rgb(128, 0, 0)', textpovolani: 'rgb(128, 0, 128)',
    });
    const tmave = await barvy('dark');
    // Hue in degrees (grey has none: 0) and lightness 0..1, as HSL.
    const hsl = (rgb) => {
      const [r, g, b] = rgb.match(/\d+/g).map((x) => Number(x) / 255);
      const max = Math.max(r, g, b);
      const min = Math.min(r, g, b);
      const d = max - min;
      let h = 0;
      if (d > 0 && max === r) h = ((g - b) / d + 6) % 6;
      else if (d > 0 && max === g) h = (b - r) / d + 2;
      else if (d > 0) h = (r - g) / d + 4;
      return { odstin: Math.round(h * 60), svetlost: (max + min) / 2 };
    };
    for (const [id, svetla] of Object.entries(await barvy('light'))) {
      const [a, b] = [hsl(svetla), hsl(tmave[id])];
      assert.equal(b.odstin, a.odstin, `${id} keeps its hue`);
      assert.ok(b.svetlost > a.svetlost, `${id} is lighter in the dark scheme`);
    }
  });

  // Every box of the page measured: inside the screen, no text cut off or overflowing its box,
  // no word broken inside, no two groups overlapping.
  async function rozlozeni(stranka) {
    return stranka.evaluate(() => {
      const jmeno = (e) => e.id || `${e.tagName}:${e.textContent.trim().slice(0, 20)}`;
      const vse = [...document.querySelectorAll('main *, footer *')].filter((e) => e.getClientRects().length);
      const slova = [];
      // The link is an address, not a word: it may wrap anywhere.
      for (const e of vse.filter((x) => !x.closest('.odkaz-vysledku'))) {
        for (const uzel of e.childNodes) {
          if (uzel.nodeType !== Node.TEXT_NODE) continue;
          for (const m of uzel.data.matchAll(/\S+/g)) {
            const r = document.createRange();
            r.setStart(uzel, m.index);
            r.setEnd(uzel, m.index + m[0].length);
            const radky = new Set([...r.getClientRects()].map((x) => Math.round(x.top)));
            if (radky.size > 1) slova.push(`${jmeno(e)}: ${m[0]}`);
          }
        }
      }
      const skupiny = [...document.querySelectorAll('.skupina, .fakta, fieldset, .akce, .odkaz-vysledku')];
      const prekryv = [];
      for (const [i, a] of skupiny.entries()) {
        for (const b of skupiny.slice(i + 1)) {
          if (a.contains(b) || b.contains(a)) continue;
          const [x, y] = [a.getBoundingClientRect(), b.getBoundingClientRect()];
          if (x.left < y.right - 0.5 && y.left < x.right - 0.5 && x.top < y.bottom - 0.5 && y.top < x.bottom - 0.5)
            prekryv.push(`${jmeno(a)} / ${jmeno(b)}`);
        }
      }
      return {
        sirka: document.documentElement.scrollWidth,
        pismo: parseFloat(getComputedStyle(document.documentElement).fontSize),
        mimo: vse.filter((e) => {
          const r = e.getBoundingClientRect();
          return r.width > 0 && (r.left < -0.5 || r.right > innerWidth + 0.5) && !e.classList.contains('skryty')
            && !e.closest('.skryty');
        }).map(jmeno),
        orez: vse.filter((e) => e.matches('.vysledek, h1, h2, h3, label, legend, p, button, input, a') &&
          (e.scrollWidth > e.clientWidth + 1) && !e.closest('.skryty')).map(jmeno),
        slova,
        prekryv,
        // The year field holds four digits.
        rok: (() => {
          const r = document.getElementById('rok');
          return r.scrollWidth <= r.clientWidth;
        })(),
      };
    });
  }

  test('a phone at 320 and 360 px, with text at 100 % and 200 %: nothing overlaps, cut, broken or sideways', async () => {
    const kCases = [
      { sirka: 320, vyska: 640, pisma: 16 },
      { sirka: 320, vyska: 640, pisma: 32 },
      { sirka: 360, vyska: 740, pisma: 16 },
      { sirka: 360, vyska: 740, pisma: 32 },
    ];
    // The longest texts the results take: a long place and occupation.
    for (const c of kCases) {
      for (const adresa of ['', '#31.12.1999', '#45.13.1850']) {
        const { kontext, stranka } = await otevri({
          viewport: { width: c.sirka, height: c.vyska }, isMobile: true, hasTouch: true, pisma: c.pisma, adresa,
        });
        if (adresa) await stranka.locator('#vysledky').waitFor();
        else await tlacitko(stranka, 'OK').waitFor();
        const r = await rozlozeni(stranka);
        const popis = `${c.sirka} px, ${c.pisma} px text, ${adresa || 'before a reading'}`;
        assert.equal(r.pismo, c.pisma, popis);
        assert.ok(r.sirka <= c.sirka, `${popis}: page ${r.sirka} px wide`);
        assert.deepEqual(r.mimo, [], `${popis}: outside the screen`);
        assert.deepEqual(r.orez, [], `${popis}: text cut off`);
        assert.deepEqual(r.slova, [], `${popis}: words broken`);
        assert.deepEqual(r.prekryv, [], `${popis}: groups overlap`);
        assert.ok(r.rok, `${popis}: the year fits its field`);
        await kontext.close();
      }
    }
  });

  test('every place and occupation fits a 320 px phone at 200 % text', async () => {
    // One date for each place and occupation text, found by the tool over a century of dates (a
    // century holds every past life: only the year's last two digits count), read one after
    // another.
    const vsechna = [];
    for (let rok = 1900; rok <= 1999; ++rok)
      for (let mesic = 1; mesic <= 12; ++mesic)
        for (let den = 1; den <= 31; ++den) vsechna.push(`${den}.${mesic}.${rok}`);
    const radky = execFileSync(CLI, ['--lang', 'cs', '--json', '--today', DNES], {
      input: `${vsechna.join('\n')}\n`, maxBuffer: 64 << 20, encoding: 'utf8',
    }).trimEnd().split('\n');
    const data = new Map();
    radky.forEach((radek, i) => {
      const r = JSON.parse(radek);
      for (const k of [`m${r.textmista}`, `p${r.textpovolani}`]) if (!data.has(k)) data.set(k, vsechna[i]);
    });
    const { kontext, stranka } = await otevri({
      viewport: { width: 320, height: 640 }, isMobile: true, hasTouch: true, pisma: 32,
    });
    const spatne = [];
    for (const datum of new Set(data.values())) {
      await stranka.evaluate((d) => { location.hash = `#${d}`; }, datum);
      await pockejNaCteni(stranka, datum);
      await stranka.waitForFunction((r) => document.getElementById('rok').value === r, datum.split('.')[2]);
      const r = await rozlozeni(stranka);
      if (r.sirka > 320 || r.orez.length || r.slova.length || r.mimo.length) spatne.push(`${datum}: ${JSON.stringify(r)}`);
    }
    assert.deepEqual(spatne, []);
    await kontext.close();
  });

  test('text grows on a desktop, and the four signs stand in one row', async () => {
    const { kontext, stranka } = await otevri({ viewport: { width: 1440, height: 900 }, adresa: '#31.12.1999' });
    await pockejNaCteni(stranka, '31.12.1999');
    const r = await rozlozeni(stranka);
    assert.ok(r.pismo > 16, `${r.pismo} px`);
    const horni = await stranka.evaluate(() => ['stastne', 'vek', 'textznameni', 'textcina']
      .map((id) => Math.round(document.getElementById(id).parentElement.getBoundingClientRect().top)));
    assert.equal(new Set(horni).size, 1, `${horni}`);
    assert.deepEqual([r.orez, r.slova, r.prekryv], [[], [], []]);
    await kontext.close();
  });

  test('after OK on a 360 x 640 touch screen the reading is in view, and the focus stays', async () => {
    for (const jak of ['Enter in the year', 'OK tapped']) {
      for (const pisma of [16, 32]) {
        const { kontext, stranka } = await otevri({
          viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true, pisma,
        });
        await pole(stranka, 'Rok').fill('1984');
        if (jak === 'OK tapped') await tlacitko(stranka, 'OK').tap();
        else await pole(stranka, 'Rok').press('Enter');
        await pockejNaCteni(stranka, '15.6.1984');
        const r = await stranka.evaluate(() => ({
          vysledky: document.getElementById('vysledky').getBoundingClientRect().top,
          stastne: document.getElementById('stastne').getBoundingClientRect().bottom,
          vyska: innerHeight,
          fokus: document.activeElement.id,
        }));
        const popis = `${jak}, ${pisma} px text`;
        assert.ok(r.vysledky >= 0 && r.stastne <= r.vyska, `${popis}: ${JSON.stringify(r)}`);
        assert.equal(r.fokus, jak === 'OK tapped' ? 'ok' : 'rok', popis);
        await kontext.close();
      }
    }
  });

  test('printed: light colours that reach 4.5:1 on white, the date and the link, no buttons', async () => {
    const { kontext, stranka } = await otevri({ colorScheme: 'dark', adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    await stranka.emulateMedia({ media: 'print', colorScheme: 'dark' });
    for (const b of ['OK', 'Kopírovat výsledek', 'Sdílet', 'Uložit obrázek', 'Poděkování, 2026 tým Zorvilky'])
      assert.equal(await tlacitko(stranka, b).isVisible(), false, b);
    assert.ok(await stranka.getByRole('link', { name: `${url}#15.6.1980` }).isVisible());
    assert.equal(await pole(stranka, 'Rok').inputValue(), '1980');
    assert.ok(await pole(stranka, 'Rok').isVisible());
    const slabe = await stranka.evaluate(() => {
      const jas = (rgb) => {
        const k = rgb.match(/[\d.]+/g).slice(0, 3).map((x) => {
          const c = Number(x) / 255;
          return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * k[0] + 0.7152 * k[1] + 0.0722 * k[2];
      };
      const kontrast = (rgb) => 1.05 / (jas(rgb) + 0.05);
      const pozadi = getComputedStyle(document.documentElement).backgroundColor;
      return [pozadi, ...[...document.querySelectorAll('main *')]
        .filter((e) => e.checkVisibility() && [...e.childNodes].some((n) => n.nodeType === 3 && n.data.trim()))
        .map((e) => [e.id || e.textContent.trim().slice(0, 20), kontrast(getComputedStyle(e).color)])
        .filter(([, k]) => k < 4.5)];
    });
    assert.deepEqual(slabe, ['rgb(255, 255, 255)']);
    await kontext.close();
  });

  test('the tab, a bookmark and a share sheet say what the page does, as the manifest does', async () => {
    const { kontext, stranka } = await otevri();
    const popis = engine.popisky().kPopisProgramu;
    assert.equal(await stranka.title(), 'Zorvilka – kým jste byli v minulém životě, podle data narození');
    assert.equal(await stranka.locator('meta[name="description"]').getAttribute('content'), popis);
    const manifest = await stranka.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.description, popis);
    assert.equal(manifest.name, 'Zorvilka');
    await kontext.close();
  });

  test('the content security policy lets the page do all it does, and nothing inline', async () => {
    const { kontext, stranka, chyby } = await otevri();
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    const csp = await stranka.locator('meta[http-equiv="Content-Security-Policy"]').getAttribute('content');
    assert.match(csp, /script-src 'self' 'wasm-unsafe-eval';/);
    assert.doesNotMatch(csp, /unsafe-inline|unsafe-eval'(?<!wasm-unsafe-eval')|\*/);
    await precti(stranka, '15.6.1980');
    await tlacitko(stranka, 'Kopírovat výsledek').click();
    await zprava(stranka, 'Zkopírováno').waitFor();
    await stranka.evaluate(() => { delete Navigator.prototype.share; });
    await tlacitko(stranka, 'Sdílet').click();
    await zprava(stranka, 'Odkaz na výsledek zkopírován').waitFor();
    await Promise.all([stranka.waitForEvent('download'), tlacitko(stranka, 'Uložit obrázek').click()]);
    await tlacitko(stranka, 'Poděkování, 2026 tým Zorvilky').click();
    await stranka.keyboard.press('Escape');
    // The policy is in force: an inline script is refused and reported.
    await stranka.evaluate(() => {
      const s = document.createElement('script');
      s.textContent = 'window.vlozeno = 1';
      document.body.append(s);
    });
    await stranka.waitForFunction(() => true);
    assert.equal(await stranka.evaluate(() => window.vlozeno), undefined);
    await stranka.waitForTimeout(100);
    assert.deepEqual(chyby, ['CSP script-src-elem inline']);
    const vlozene = await stranka.evaluate(() => [...document.querySelectorAll('script:not([src]), style, [style]')].length);
    assert.equal(vlozene, 1, 'only the refused test script');
    await kontext.close();
  });
});

// The page in each language, /, /en/ and /sk/, against the tool in the same language. The words a
// user meets are written out here, so that a text lost from a language's table shows.
const JAZYKY_STRANKY = [
  {
    jazyk: 'cs', cesta: '', pole: ['Den', 'Měsíc', 'Rok'], vyzva: 'Zadejte datum narození a stiskněte OK',
    zprava: 'Den 45 neexistuje, použit 31.', kopirovat: 'Kopírovat výsledek', zkopirovano: 'Zkopírováno',
    znovu: 'Znovu. Zkopírováno', datum: 'Datum vašeho narození', nazev: 'Česky',
    titulek: 'Zorvilka – kým jste byli v minulém životě, podle data narození',
    podekovani: 'Poděkování, 2026 tým Zorvilky', cina: 'Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981',
    akce: ['Kopírovat výsledek', 'Sdílet', 'Uložit obrázek'], ulozeno: 'Obrázek uložen',
  },
  {
    jazyk: 'en', cesta: 'en/', pole: ['Day', 'Month', 'Year'], vyzva: 'Enter your date of birth and press OK',
    zprava: 'Day 45 does not exist; using 31.', kopirovat: 'Copy result', zkopirovano: 'Copied',
    znovu: 'Again. Copied', datum: 'Your date of birth', nazev: 'English',
    titulek: 'Zorvilka – who you were in a past life, from your date of birth',
    podekovani: 'Credits, 2026 the Zorvilka team',
    cina: 'Metal Monkey: from 16 February 1980 to 4 February 1981',
    akce: ['Copy result', 'Share', 'Save picture'], ulozeno: 'Picture saved',
  },
  {
    jazyk: 'sk', cesta: 'sk/', pole: ['Deň', 'Mesiac', 'Rok'], vyzva: 'Zadajte dátum narodenia a stlačte OK',
    zprava: 'Deň 45 neexistuje, použije sa 31.', kopirovat: 'Kopírovať výsledok', zkopirovano: 'Skopírované',
    znovu: 'Znova. Skopírované', datum: 'Dátum vášho narodenia', nazev: 'Slovensky',
    titulek: 'Zorvilka – kým ste boli v minulom živote, podľa dátumu narodenia',
    podekovani: 'Poďakovanie, 2026 tím Zorvilky', cina: 'Opica, živel kov: od 16. 2. 1980 do 4. 2. 1981',
    akce: ['Kopírovať výsledok', 'Zdieľať', 'Uložiť obrázok'], ulozeno: 'Obrázok bol uložený',
  },
  {
    jazyk: 'uk', cesta: 'uk/', pole: ['День', 'Місяць', 'Рік'], vyzva: 'Введіть дату народження й натисніть OK',
    zprava: 'День 45 не існує, використано 31.', kopirovat: 'Копіювати результат', zkopirovano: 'Скопійовано',
    znovu: 'Ще раз. Скопійовано', datum: 'Ваша дата народження', nazev: 'Українська',
    titulek: 'Zorvilka – ким ви були в минулому житті, за датою народження',
    podekovani: 'Подяки, 2026 команда Zorvilka', cina: 'Мавпа, стихія метал: від 16 лютого 1980 до 4 лютого 1981',
    akce: ['Копіювати результат', 'Поділитися', 'Зберегти зображення'], ulozeno: 'Зображення збережено',
  },
];

describe('the page in each language', () => {
  for (const j of JAZYKY_STRANKY) {
    const cli = (args) => execFileSync(CLI, ['--lang', j.jazyk, '--today', DNES, ...args], { encoding: 'utf8' });

    test(`${j.jazyk}: waits with its hint, then reads a date typed by keyboard as zorvilka-cli --lang ${j.jazyk}`, async () => {
      const { kontext, stranka, chyby } = await otevri({ adresa: j.cesta });
      await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
      await sledujHlaseni(stranka);
      await stranka.getByText(j.vyzva, { exact: true }).waitFor();
      assert.equal(await stranka.locator('html').getAttribute('lang'), j.jazyk);
      assert.equal(await stranka.title(), j.titulek);
      await stranka.getByRole('group', { name: j.datum }).waitFor();
      // Only the keyboard: into the day field, a date, Enter.
      await pole(stranka, j.pole[0]).focus();
      for (const [i, cast] of ['15', '6', '1980'].entries()) {
        await stranka.keyboard.press('ControlOrMeta+a');
        await stranka.keyboard.type(cast);
        if (i < 2) await stranka.keyboard.press('Tab');
      }
      await stranka.keyboard.press('Enter');
      await pockejNaCteni(stranka, '15.6.1980');
      const r = JSON.parse(cli(['--json', '15.6.1980']));
      assert.deepEqual(await vysledky(stranka), Object.fromEntries(VYSLEDKY.map((k) => [k, String(r[k])])));
      assert.equal(await stranka.locator('#fakta-cina').textContent(), j.cina);
      // What is copied is the tool's text in the same language; a second copy says so.
      for (let i = 0; i < 2; ++i) await tlacitko(stranka, j.kopirovat).click();
      await stranka.waitForFunction(() => window.hlaseni.length === 3);
      assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
        `${cli(['15.6.1980'])}${url}${j.cesta}#15.6.1980`);
      const hlaseni = await stranka.evaluate(() => window.hlaseni);
      assert.deepEqual(hlaseni.slice(1), [j.zkopirovano, j.znovu]);
      assert.ok(hlaseni[0].includes(r.textpovolani), hlaseni[0]);
      assert.deepEqual(chyby, []);
      await kontext.close();
    });

    test(`${j.jazyk}: a field not read as typed says so in its language`, async () => {
      const { kontext, stranka } = await otevri({ adresa: j.cesta });
      await pole(stranka, j.pole[0]).fill('45');
      await pole(stranka, j.pole[2]).press('Enter');
      await zpravaPole(stranka, j.zprava).waitFor();
      assert.equal(await pole(stranka, j.pole[0]).inputValue(), '31');
      await kontext.close();
    });

    test(`${j.jazyk}: links to the other languages open the same reading; alternates name them all`, async () => {
      const { kontext, stranka } = await otevri({ adresa: `${j.cesta}#29.2.2000` });
      await pockejNaCteni(stranka, '29.2.2000');
      const alternativy = await stranka.locator('link[rel="alternate"]').evaluateAll((l) =>
        l.map((e) => [e.hreflang, e.href]));
      assert.deepEqual(alternativy, JAZYKY_STRANKY.map((d) => [d.jazyk, `${url}${d.cesta}`]));
      const ostatni = JAZYKY_STRANKY.filter((d) => d !== j);
      const odkazy = stranka.getByRole('contentinfo').getByRole('link');
      assert.deepEqual(await odkazy.evaluateAll((a) => a.map((e) => [e.textContent, e.lang, e.hreflang])),
        ostatni.map((d) => [d.nazev, d.jazyk, d.jazyk]));
      for (const d of ostatni) assert.ok(await stranka.getByRole('link', { name: d.nazev, exact: true }).isVisible());
      await stranka.getByRole('link', { name: ostatni[0].nazev, exact: true }).click();
      await stranka.waitForURL(`${url}${ostatni[0].cesta}#29.2.2000`);
      await pockejNaCteni(stranka, '29.2.2000');
      assert.equal(await stranka.locator('html').getAttribute('lang'), ostatni[0].jazyk);
      const r = JSON.parse(execFileSync(CLI, ['--lang', ostatni[0].jazyk, '--json', '--today', DNES, '29.2.2000'],
        { encoding: 'utf8' }));
      assert.equal(await stranka.locator('#textznameni').textContent(), r.textznameni);
      await kontext.close();
    });

    test(`${j.jazyk}: the picture shows the reading as the page does; print leaves the language's buttons out`, async () => {
      const adresa = `${url}${j.cesta}#15.6.1980`;
      const { kontext, stranka, chyby } = await otevri({ adresa: `${j.cesta}#15.6.1980` });
      await pockejNaCteni(stranka, '15.6.1980');
      // Every text drawn on the picture's canvas, in order.
      await stranka.evaluate(() => {
        window.napsano = [];
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function (text, ...zbytek) {
          window.napsano.push(text);
          return fillText.call(this, text, ...zbytek);
        };
      });
      const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
        tlacitko(stranka, j.akce[2]).click()]);
      assert.equal(stazeni.suggestedFilename(), 'zorvilka-15-6-1980.png');
      await zprava(stranka, j.ulozeno).waitFor();
      const r = JSON.parse(cli(['--json', '15.6.1980']));
      const popisky = await stranka.locator('.vysledky h2:not(.minuly > h2), .vysledky h3').allTextContents();
      const minuly = await stranka.locator('.minuly > h2').textContent();
      const hodnoty = VYSLEDKY.map((k) => String(r[k]));
      assert.deepEqual(await stranka.evaluate(() => window.napsano), [
        'Zorvilka', cli(['15.6.1980']).split('\n')[0],
        ...hodnoty.slice(0, 4).flatMap((h, i) => [popisky[i], h]),
        minuly, ...hodnoty.slice(4).flatMap((h, i) => [popisky[4 + i], h]),
        adresa,
      ]);
      await stranka.emulateMedia({ media: 'print' });
      for (const b of ['OK', ...j.akce, j.podekovani])
        assert.equal(await tlacitko(stranka, b).isVisible(), false, b);
      assert.ok(await stranka.getByRole('link', { name: adresa }).isVisible());
      assert.deepEqual(chyby, []);
      await kontext.close();
    });

    test(`${j.jazyk}: the manifest and the description are the language's`, async () => {
      const { kontext, stranka } = await otevri({ adresa: j.cesta });
      const manifest = await stranka.evaluate(() =>
        fetch(document.querySelector('link[rel="manifest"]').href).then((r) => r.json()));
      assert.equal(manifest.lang, j.jazyk);
      const popis = (await nactiModul(ENGINE, j.jazyk)).popisky().kPopisProgramu;
      assert.equal(manifest.description, popis);
      assert.equal(await stranka.locator('meta[name="description"]').getAttribute('content'), popis);
      await kontext.close();
    });

    test(`${j.jazyk}: axe-core finds nothing before and after a reading, with a message, the dialog open`, async () => {
      const { kontext, stranka } = await otevri({ adresa: j.cesta, bypassCSP: true });
      await stranka.getByRole('button', { name: 'OK' }).waitFor();
      const audit = async (kdy) => assert.deepEqual(await axe(stranka), [], kdy);
      await audit('before a reading');
      await prectiV(stranka, j, '31.12.1999');
      await audit('after a reading');
      await pole(stranka, j.pole[0]).fill('45');
      await pole(stranka, j.pole[0]).press('Enter');
      await zpravaPole(stranka, j.zprava).waitFor();
      await audit('with a message');
      await tlacitko(stranka, j.podekovani).click();
      await stranka.getByRole('dialog').waitFor();
      await audit('the dialog open');
      await kontext.close();
    });
  }
});

// Reads `datum` through the fields named in language `j`.
async function prectiV(stranka, j, datum) {
  for (const [i, cast] of datum.split('.').entries()) await pole(stranka, j.pole[i]).fill(cast);
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, datum);
}
