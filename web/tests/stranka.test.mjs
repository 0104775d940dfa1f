// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium: readings against zorvilka-cli, the fields' rules, links,
// copying and sharing, the live region, the credits dialog, keyboard and focus, both colour
// schemes under axe-core, a 320 px screen and a reload offline. The browser's clock is fixed by
// each test.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';

import { CLI, servirujWeb, spustProhlizec } from '../prohlizec.mjs';

const axeZdroj = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

// Noon of 15 January 2026 in Prague.
const DNES = '15.1.2026';
const DNES_CAS = new Date('2026-01-15T12:00:00+01:00');

// The result elements and the keys of the tool's JSON they show.
const VYSLEDKY = ['stastne', 'vek', 'textznameni', 'textcina', 'rokzivota', 'pohlavi', 'textmista',
  'textpovolani'];

function cliJson(datum, dnes = DNES) {
  return JSON.parse(execFileSync(CLI, ['--json', '--today', dnes, datum], { encoding: 'utf8' }));
}
function cliText(datum, dnes = DNES) {
  return execFileSync(CLI, ['--today', dnes, datum], { encoding: 'utf8' });
}

let prohlizec;
let server;
let url;
before(async () => {
  ({ server, url } = await servirujWeb());
  prohlizec = await spustProhlizec();
});
after(async () => {
  await prohlizec?.close();
  server?.close();
});

// A fresh page with the clock fixed at `cas`; `chyby` collects the page's uncaught errors.
async function otevri({ adresa = '', cas = DNES_CAS, ...volby } = {}) {
  const kontext = await prohlizec.newContext({
    locale: 'cs-CZ', timezoneId: 'Europe/Prague', serviceWorkers: 'block', ...volby,
  });
  const stranka = await kontext.newPage();
  const chyby = [];
  stranka.on('pageerror', (e) => chyby.push(e.message));
  await stranka.clock.setFixedTime(cas);
  await stranka.goto(url + adresa);
  return { kontext, stranka, chyby };
}

const pole = (stranka, jmeno) => stranka.getByRole('spinbutton', { name: jmeno, exact: true });

async function vysledky(stranka) {
  return Object.fromEntries(await Promise.all(
    VYSLEDKY.map(async (id) => [id, await stranka.locator(`#${id}`).textContent()])));
}
// Waits until the reading of `datum` is on screen (the address carries it).
async function pockejNaCteni(stranka, datum) {
  await stranka.waitForFunction((h) => location.hash === h, `#${datum}`);
}
async function zadej(stranka, den, mesic, rok) {
  await pole(stranka, 'Den').fill(String(den));
  await pole(stranka, 'Měsíc').fill(String(mesic));
  await pole(stranka, 'Rok').fill(String(rok));
}
function ocekavane(datum, dnes = DNES) {
  const r = cliJson(datum, dnes);
  return Object.fromEntries(VYSLEDKY.map((k) => [k, String(r[k])]));
}

describe('the page', () => {
  test('starts as the window does: fields, captions, results, age unknown', async () => {
    const { kontext, stranka, chyby } = await otevri();
    assert.equal(await pole(stranka, 'Den').inputValue(), '15');
    assert.equal(await pole(stranka, 'Měsíc').inputValue(), '6');
    assert.equal(await pole(stranka, 'Rok').inputValue(), '1980');
    assert.deepEqual(await vysledky(stranka), {
      stastne: '3', vek: '??', textznameni: 'Blíženci', textcina: 'Opice', rokzivota: '1200',
      pohlavi: 'Muž', textmista: 'Jih Ameriky', textpovolani: 'Alchymista',
    });
    const nadpisy = await stranka.locator('h2, h3').allTextContents();
    for (const n of ['Šťastné číslo', 'Věk', 'Znamení', 'V minulém životě jste...',
      'žil(a) kolem roku', 'byl(a)', 'žil(a) na místě zvaném', 'pracoval(a) jako'])
      assert.ok(nadpisy.includes(n), `caption ${n}`);
    assert.ok(await stranka.getByRole('button', { name: 'Kopírovat výsledek' }).isDisabled());
    assert.equal(new URL(stranka.url()).hash, '');
    assert.deepEqual(chyby, []);
    await kontext.close();
  });

  test('typed dates read as zorvilka-cli reads them', async () => {
    const kCases = ['15.6.1980', '1.1.1900', '31.12.1999', '29.2.2000', '31.2.2026', '15.1.2026',
      '16.1.2025', '21.5.1955', '22.6.2011'];
    const { kontext, stranka, chyby } = await otevri();
    for (const datum of kCases) {
      await zadej(stranka, ...datum.split('.'));
      await stranka.getByRole('button', { name: 'OK', exact: true }).click();
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), datum);
    }
    assert.deepEqual(chyby, []);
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

  test('fields out of range or without an integer are read as the window reads them', async () => {
    // The field, what is typed into it (the others keep 15, 6, 1980), the browser's clock, and
    // what the field shows after OK.
    const kCases = [
      { pole: 'Den', text: '0', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Den', text: '', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Den', text: '2500', cas: DNES_CAS, dnes: DNES, cte: '31' },
      { pole: 'Den', text: '-7', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Den', text: 'abc', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Měsíc', text: '0', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Měsíc', text: '', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Měsíc', text: '2500', cas: DNES_CAS, dnes: DNES, cte: '12' },
      { pole: 'Měsíc', text: 'xyz', cas: DNES_CAS, dnes: DNES, cte: '1' },
      { pole: 'Rok', text: '0', cas: DNES_CAS, dnes: DNES, cte: '1900' },
      { pole: 'Rok', text: '', cas: DNES_CAS, dnes: DNES, cte: '1900' },
      { pole: 'Rok', text: '2500', cas: DNES_CAS, dnes: DNES, cte: '2026' },
      { pole: 'Rok', text: 'rok', cas: DNES_CAS, dnes: DNES, cte: '1900' },
      { pole: 'Rok', text: '2500', cas: new Date('2150-03-01T12:00:00+01:00'), dnes: '1.3.2150', cte: '2099' },
      { pole: 'Rok', text: '2027', cas: new Date('2027-01-01T00:30:00+01:00'), dnes: '1.1.2027', cte: '2027' },
      { pole: 'Rok', text: '2027', cas: new Date('2026-12-31T23:30:00+01:00'), dnes: '31.12.2026', cte: '2026' },
    ];
    for (const c of kCases) {
      const { kontext, stranka } = await otevri({ cas: c.cas });
      const p = pole(stranka, c.pole);
      await p.fill('');
      // Typed key by key, as a person would: the browser keeps what a number field takes.
      await p.pressSequentially(c.text);
      await p.press('Enter');
      const cteni = { Den: '15', Měsíc: '6', Rok: '1980', [c.pole]: c.cte };
      const datum = `${cteni.Den}.${cteni['Měsíc']}.${cteni.Rok}`;
      await pockejNaCteni(stranka, datum);
      const popis = `${c.pole} "${c.text}"`;
      assert.equal(await p.inputValue(), c.cte, popis);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum, c.dnes), popis);
      await kontext.close();
    }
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

  test('copying gives the reading as the window copies it', async () => {
    const { kontext, stranka } = await otevri();
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await zadej(stranka, 31, 12, 1999);
    await stranka.getByRole('button', { name: 'OK', exact: true }).click();
    await pockejNaCteni(stranka, '31.12.1999');
    await stranka.getByRole('button', { name: 'Kopírovat výsledek' }).click();
    await stranka.getByRole('status').filter({ hasText: 'Zkopírováno' }).waitFor();
    assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
      cliText('31.12.1999'));
    await kontext.close();
  });

  test('where the device shares, the reading is shared, and copied when sharing fails', async () => {
    // What navigator.share does on the device: takes the data, or refuses it.
    for (const odpoved of ['ok', 'NotAllowedError']) {
      const { kontext, stranka } = await otevri({ adresa: '' });
      await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
      await stranka.addInitScript((o) => {
        window.sdileno = [];
        navigator.share = async (data) => {
          window.sdileno.push(data);
          if (o !== 'ok') throw new DOMException('refused', o);
        };
      }, odpoved);
      await stranka.reload();
      await stranka.getByRole('button', { name: 'OK', exact: true }).click();
      await pockejNaCteni(stranka, '15.6.1980');
      await stranka.evaluate(() => navigator.clipboard.writeText('-'));
      await stranka.getByRole('button', { name: 'Sdílet výsledek' }).click();
      await stranka.waitForFunction(() => window.sdileno.length === 1);
      const [data] = await stranka.evaluate(() => window.sdileno);
      assert.equal(data.text, cliText('15.6.1980'));
      assert.ok(data.url.endsWith('#15.6.1980'));
      if (odpoved !== 'ok') {
        await stranka.getByRole('status').filter({ hasText: 'Zkopírováno' }).waitFor();
        assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
          cliText('15.6.1980'));
      }
      await kontext.close();
    }
  });

  test('the live region announces each reading once per OK, and nothing before', async () => {
    const { kontext, stranka } = await otevri();
    const region = stranka.locator('[aria-live="polite"]');
    assert.equal(await region.count(), 1);
    await stranka.evaluate(() => {
      window.hlaseni = [];
      new MutationObserver((zmeny) => {
        for (const z of zmeny)
          for (const n of z.addedNodes) window.hlaseni.push(n.textContent);
      }).observe(document.querySelector('[aria-live="polite"]'), { childList: true, subtree: true });
    });
    assert.equal(await region.textContent(), '');
    const ok = stranka.getByRole('button', { name: 'OK', exact: true });
    const kCases = ['15.6.1980', '15.6.1980', '2.8.1931'];
    for (const [i, datum] of kCases.entries()) {
      await zadej(stranka, ...datum.split('.'));
      await ok.click();
      await stranka.waitForFunction((n) => window.hlaseni.length === n, i + 1);
    }
    assert.deepEqual(await stranka.evaluate(() => window.hlaseni), kCases.map((d) => cliText(d)));
    await kontext.close();
  });

  test('the credits line opens a dialog with both credits, from the keyboard too', async () => {
    const { kontext, stranka } = await otevri();
    const odkaz = stranka.getByRole('button', { name: '© 2026 tým Zorvilky' });
    const dialog = stranka.getByRole('dialog');
    assert.equal(await dialog.isVisible(), false);
    await odkaz.click();
    await dialog.waitFor();
    assert.equal(await dialog.evaluate((d) => d.tagName + d.open), 'DIALOGtrue');
    const texty = await dialog.locator('p').allTextContents();
    assert.deepEqual(texty, ['© 2026 tým Zorvilky', 'Technická spolupráce: vývojáři Kelmory']);
    await stranka.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    assert.ok(await odkaz.evaluate((e) => e === document.activeElement));
    await stranka.keyboard.press('Enter');
    await dialog.waitFor();
    await stranka.keyboard.press('Enter');  // the dialog's OK has the focus
    await dialog.waitFor({ state: 'hidden' });
    await kontext.close();
  });

  test('the keyboard reaches every control in order, and the focus is always visible', async () => {
    const { kontext, stranka } = await otevri({ adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    const poradi = [];
    for (let i = 0; i < 6; ++i) {
      await stranka.keyboard.press('Tab');
      poradi.push(await stranka.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return { id: e.id, obrys: s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 };
      }));
    }
    assert.deepEqual(poradi.map((p) => p.id),
      ['den', 'mesic', 'rok', 'ok', 'kopirovat', 'podekovani']);
    for (const p of poradi) assert.ok(p.obrys, `focus visible on #${p.id}`);
    await kontext.close();
  });

  for (const schema of ['light', 'dark']) {
    test(`the ${schema} scheme passes axe-core with no violation, the dialog open too`, async () => {
      const { kontext, stranka } = await otevri({ colorScheme: schema, adresa: '#31.12.1999' });
      await pockejNaCteni(stranka, '31.12.1999');
      await stranka.addScriptTag({ content: axeZdroj });
      const audit = () => stranka.evaluate(async () => {
        const r = await window.axe.run(document);
        return r.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(', ')}`);
      });
      assert.deepEqual(await audit(), []);
      await stranka.getByRole('button', { name: '© 2026 tým Zorvilky' }).click();
      await stranka.getByRole('dialog').waitFor();
      assert.deepEqual(await audit(), []);
      await kontext.close();
    });
  }

  test('the schemes give the results their own colours', async () => {
    // The hue of each result stays the window's; the dark scheme lightens it.
    const barvy = async (schema) => {
      const { kontext, stranka } = await otevri({ colorScheme: schema });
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

  test('fits a 320 px phone screen without sideways scrolling, and grows on a desktop', async () => {
    const kCases = [
      { sirka: 320, vyska: 640, mobil: true },
      { sirka: 1440, vyska: 900, mobil: false },
    ];
    const pisma = [];
    for (const c of kCases) {
      const { kontext, stranka } = await otevri({
        viewport: { width: c.sirka, height: c.vyska }, isMobile: c.mobil, hasTouch: c.mobil,
        adresa: '#31.12.1999',
      });
      await pockejNaCteni(stranka, '31.12.1999');
      const rozmer = await stranka.evaluate(() => ({
        sirka: document.documentElement.scrollWidth,
        vyska: document.documentElement.scrollHeight,
        pismo: parseFloat(getComputedStyle(document.documentElement).fontSize),
        mimo: [...document.querySelectorAll('main *, footer *')].filter((e) => {
          const r = e.getBoundingClientRect();
          return r.width > 0 && (r.left < 0 || r.right > innerWidth);
        }).map((e) => e.id || e.tagName),
        orez: [...document.querySelectorAll('.vysledek, h2, h3, label')]
          .filter((e) => e.scrollWidth > e.clientWidth + 1).map((e) => e.id || e.textContent),
      }));
      assert.ok(rozmer.sirka <= c.sirka, `${c.sirka}: page ${rozmer.sirka} px wide`);
      assert.deepEqual(rozmer.mimo, [], `${c.sirka}: outside the screen`);
      assert.deepEqual(rozmer.orez, [], `${c.sirka}: text cut off`);
      pisma.push(rozmer.pismo);
      await kontext.close();
    }
    assert.ok(pisma[1] > pisma[0], `text grows on a desktop: ${pisma}`);
  });

  test('installable, and after one visit the page opens and reads with the network cut', async () => {
    const kontext = await prohlizec.newContext({ locale: 'cs-CZ', timezoneId: 'Europe/Prague' });
    const stranka = await kontext.newPage();
    await stranka.clock.setFixedTime(DNES_CAS);
    await stranka.goto(url);
    const cache = await stranka.evaluate(async () => {
      await navigator.serviceWorker.ready;
      if (!navigator.serviceWorker.controller)
        await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok));
      return caches.keys();
    });
    assert.equal(cache.length, 1);
    assert.match(cache[0], /^zorvilka-\d+\.\d+\.\d+-[0-9a-f]{12}$/);
    // Installable: the browser finds the manifest sound and nothing in the way but the test's
    // own private window.
    const cdp = await kontext.newCDPSession(stranka);
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    const prekazky = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(prekazky, []);
    await kontext.setOffline(true);
    await stranka.goto(`${url}#2.3.1984`);
    await stranka.reload();
    await pockejNaCteni(stranka, '2.3.1984');
    assert.deepEqual(await vysledky(stranka), ocekavane('2.3.1984'));
    await zadej(stranka, 29, 2, 1960);
    await stranka.getByRole('button', { name: 'OK', exact: true }).click();
    await pockejNaCteni(stranka, '29.2.1960');
    assert.deepEqual(await vysledky(stranka), ocekavane('29.2.1960'));
    await kontext.close();
  });
});
