// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// First contact: the page says what it is and reads nothing before OK; what it read is on screen
// and heard first after OK on a phone and a desktop, whatever the text size; a year of two digits
// is asked for in four; a day the calendar lacks is said so; print shows the date as text; dates
// never break inside; the whole reading fits a desktop's screen.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { ENGINE } from '../prohlizec.mjs';
import { sdilenaStranka, pockejNaCteni, pole, sledujHlaseni, tlacitko, znovu } from './stranka.mjs';

// Each language with its page's folder: Czech at the site's top.
const JAZYKY = (await nactiModul(ENGINE)).jazyky.map((j) => [j, j === 'cs' ? '' : `${j}/`]);
// One page for every test, each with a fresh document at its own size.
const sdilena = sdilenaStranka();

test('each language: the description under the title, empty fields, nothing read until OK', async () => {
  const { stranka } = await sdilena();
  for (const [jazyk, cesta] of JAZYKY) {
    const texty = (await nactiModul(ENGINE, jazyk)).popisky();
    await znovu(stranka, { adresa: cesta });
    const popis = stranka.locator('#popis');
    assert.equal(await popis.textContent(), texty.kPopisProgramu, jazyk);
    assert.ok(await popis.isVisible(), jazyk);
    // Right under the title.
    assert.equal(await stranka.evaluate(() => document.querySelector('h1').nextElementSibling.id), 'popis');
    for (const input of await stranka.locator('input').all()) assert.equal(await input.inputValue(), '', jazyk);
    await stranka.waitForFunction(() => document.getElementById('posledni-rok').textContent === '2026');
    assert.equal(await stranka.locator('#vysledky').isVisible(), false, jazyk);
    assert.equal(new URL(stranka.url()).hash, '', jazyk);
  }
});

// Whether the element's box lies wholly inside the viewport.
const vZobrazeni = (stranka, selektor) => stranka.locator(selektor).evaluate((e) => {
  const r = e.getBoundingClientRect();
  return r.height > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight && r.right <= innerWidth;
});

const OBRAZOVKY = [
  { jmeno: 'phone 360×740, 100 % text', viewport: { width: 360, height: 740 } },
  { jmeno: 'phone 360×740, 200 % text', viewport: { width: 360, height: 740 }, pisma: 32 },
  { jmeno: 'desktop 1280×800', viewport: { width: 1280, height: 800 } },
];

test('what was read is on screen after OK and heard before the reading', async () => {
  const PRIPADY = [
    { pole: ['45', '13', '1850'], datum: 'Přečteno jako 31.\u00a012.\u00a01900', zpravy: 3 },
    { pole: ['0', 'ab', '1980'], datum: 'Přečteno jako 1.\u00a01.\u00a01980', zpravy: 2 },
    { pole: ['31', '2', '1999'], datum: 'Přečteno jako 31.\u00a02.\u00a01999', zpravy: 0,
      kalendar: '31.\u00a02. v\u00a0kalendáři není' },
  ];
  for (const o of OBRAZOVKY) {
    const { stranka, chyby } = await sdilena({ viewport: o.viewport, pisma: o.pisma });
    for (const p of PRIPADY) {
      const jak = `${o.jmeno}: ${p.pole.join('|')}`;
      await znovu(stranka);
      await sledujHlaseni(stranka);
      for (const [i, jmeno] of ['Den', 'Měsíc', 'Rok'].entries()) await pole(stranka, jmeno).fill(p.pole[i]);
      await tlacitko(stranka, 'OK').click();
      await stranka.waitForFunction(() => document.getElementById('odkaz').getAttribute('href') !== '#');
      assert.equal(await stranka.locator('#precteno-datum').textContent(), p.datum, jak);
      const zpravy = await stranka.locator('#precteno-zpravy').textContent();
      const polim = await stranka.locator('.zprava-pole:not([hidden])').allTextContents();
      assert.equal(polim.length, p.zpravy, jak);
      for (const z of polim) assert.ok(zpravy.includes(z), `${jak}: ${z} beside the date read`);
      if (p.kalendar) assert.ok(zpravy.includes(p.kalendar), `${jak}: ${zpravy}`);
      assert.ok(await vZobrazeni(stranka, '#precteno'), `${jak}: the date read and why, on screen`);
      // Heard first: the announcement starts with the date read and its messages.
      const hlaseni = await stranka.evaluate(() => window.hlaseni.at(-1));
      assert.ok(hlaseni.startsWith(`${p.datum}. ${polim.join(' ')}`.trim()), `${jak}: ${hlaseni}`);
      assert.ok(hlaseni.indexOf('Šťastné číslo') > hlaseni.indexOf(p.datum), jak);
      assert.deepEqual(chyby, [], jak);
    }
  }
});

test('a date read as typed has no such line', async () => {
  const { stranka } = await sdilena();
  for (const [i, jmeno] of ['Den', 'Měsíc', 'Rok'].entries()) await pole(stranka, jmeno).fill(['15', '6', '1980'][i]);
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, '15.6.1980');
  assert.equal(await stranka.locator('#precteno').isVisible(), false);
});

test('a year of two digits is asked for in four: message, focus in the year, no reading', async () => {
  for (const o of OBRAZOVKY) {
    const { stranka } = await sdilena({ viewport: o.viewport, pisma: o.pisma });
    await sledujHlaseni(stranka);
    for (const [i, jmeno] of ['Den', 'Měsíc', 'Rok'].entries()) await pole(stranka, jmeno).fill(['3', '11', '92'][i]);
    await tlacitko(stranka, 'OK').click();
    const zprava = stranka.locator('#zprava-rok');
    await zprava.waitFor();
    // The example is the year the typed digits most likely mean.
    assert.equal(await zprava.textContent(), 'rok zadejte čtyřmi číslicemi (1992, ne 92)', o.jmeno);
    assert.ok(await vZobrazeni(stranka, '#zprava-rok'), o.jmeno);
    assert.equal(await stranka.evaluate(() => document.activeElement.id), 'rok', o.jmeno);
    assert.equal(await pole(stranka, 'Rok').inputValue(), '92', o.jmeno);
    assert.equal(await stranka.locator('#vysledky').isVisible(), false, o.jmeno);
    assert.equal(new URL(stranka.url()).hash, '', o.jmeno);
    assert.deepEqual(await stranka.evaluate(() => window.hlaseni), ['rok zadejte čtyřmi číslicemi (1992, ne 92)']);
  }
});

test('print: the date as text, no field, no button, the link', async () => {
  const { stranka } = await sdilena({ adresa: '#3.11.1992', viewport: { width: 800, height: 1000 } });
  await pockejNaCteni(stranka, '3.11.1992');
  await pole(stranka, 'Rok').focus();
  await stranka.emulateMedia({ media: 'print' });
  assert.equal(await stranka.locator('input:visible').count(), 0);
  assert.equal(await stranka.locator('button:visible').count(), 0);
  assert.equal(await stranka.locator('#datum-cteni').textContent(), 'Datum vašeho narození: 3.11.1992');
  assert.ok(await stranka.locator('#datum-cteni').isVisible());
  assert.ok(await stranka.locator('#odkaz').isVisible());
  // One page: A4's printable height at 96 px an inch with Chromium's default margins.
  const vyska = await stranka.evaluate(() => document.documentElement.scrollHeight);
  assert.ok(vyska <= 1000, `${vyska} px`);
});

// Every date in running text (the facts, the date read) on one line: its characters' boxes share
// one top. Dates are found as the engine writes them, day and month joined by no-break spaces.
const DATUM = /\d{1,2}\.\u00a0\d{1,2}\.(\u00a0\d{4})?|\d{1,2}\u00a0\p{L}+(\u00a0\d{4})?/gu;
test('no date breaks inside at 320 px with 200 % text', async () => {
  const { stranka } = await sdilena({ viewport: { width: 320, height: 640 }, pisma: 32 });
  for (const [jazyk, cesta] of JAZYKY) {
    await znovu(stranka, { adresa: `${cesta}#45.2.1992` });
    await pockejNaCteni(stranka, '31.2.1992');
    const zlomene = await stranka.evaluate((zdroj) => {
      const vzor = new RegExp(zdroj, 'gu');
      const spatne = [];
      let pocet = 0;
      const chodec = document.createTreeWalker(document.getElementById('vysledky'), NodeFilter.SHOW_TEXT);
      for (let n = chodec.nextNode(); n; n = chodec.nextNode()) {
        for (const m of n.textContent.matchAll(vzor)) {
          ++pocet;
          const r = document.createRange();
          r.setStart(n, m.index);
          r.setEnd(n, m.index + m[0].length);
          const radky = new Set([...r.getClientRects()].map((b) => Math.round(b.top)));
          if (radky.size > 1) spatne.push(m[0]);
        }
      }
      return { spatne, pocet };
    }, DATUM.source);
    assert.ok(zlomene.pocet >= 4, `${jazyk}: ${zlomene.pocet} dates found`);
    assert.deepEqual(zlomene.spatne, [], jazyk);
  }
});

// Czech typography in the page's own texts (not the captions and results the tables give): a
// one-letter preposition or conjunction never ends a line, it is joined to the next word by a
// no-break space.
test('Czech: no one-letter preposition or conjunction before an ordinary space in our own texts', async () => {
  const { stranka } = await sdilena({ viewport: { width: 320, height: 640 }, pisma: 32 });
  const VLASTNI = ['#popis', '#vyzva', '#napoveda', '#precteno-datum', '#precteno-zpravy', '.zprava-pole',
    '#fakta-znameni', '#fakta-cina'];
  const spatne = async () => stranka.evaluate((selektory) => selektory.flatMap((sel) =>
    [...document.querySelectorAll(sel)].filter((e) => /(^|[\s(„])[vkszaouiVKSZAOUI] /u.test(e.textContent))
      .map((e) => `${sel}: ${e.textContent}`)), VLASTNI);
  // Before a reading (the call to type a date), and after one with every message (a day the
  // calendar lacks, a year out of range).
  assert.deepEqual(await spatne(), [], 'before a reading');
  for (const [i, jmeno] of ['Den', 'Měsíc', 'Rok'].entries()) await pole(stranka, jmeno).fill(['45', '2', '1850'][i]);
  await tlacitko(stranka, 'OK').click();
  await pockejNaCteni(stranka, '31.2.1900');
  assert.ok((await stranka.locator('#precteno-zpravy').textContent()).includes('kalendáři'));
  assert.deepEqual(await spatne(), [], 'after a reading with every message');
});

test('desktop 1280×800: captions on one line, the whole reading in view after OK', async () => {
  const { stranka } = await sdilena({ viewport: { width: 1280, height: 800 } });
  for (const [jazyk, cesta] of JAZYKY) {
    await znovu(stranka, { adresa: cesta });
    await stranka.waitForFunction(() => document.getElementById('posledni-rok').textContent === '2026');
    await stranka.locator('#den').fill('45');
    await stranka.locator('#mesic').fill('13');
    await stranka.locator('#rok').fill('1850');
    await stranka.locator('#ok').click();
    await pockejNaCteni(stranka, '31.12.1900');
    const { radky, venku } = await stranka.evaluate(() => {
      const vyska = (e) => parseFloat(getComputedStyle(e).lineHeight);
      const dvou = [...document.querySelectorAll('#vysledky h2, #vysledky h3')]
        .filter((h) => h.getBoundingClientRect().height > vyska(h) * 1.5).map((h) => h.textContent);
      const r = document.getElementById('vysledky').getBoundingClientRect();
      return { radky: dvou, venku: r.top < 0 || r.bottom > innerHeight };
    });
    assert.deepEqual(radky, [], `${jazyk}: captions on two lines`);
    assert.equal(venku, false, `${jazyk}: the reading leaves the screen`);
  }
});

// The root's font size at 200 % (a user style, not the browser's text size): one column on a phone,
// as with the browser's own text size, and nothing spills out of its box.
test('one column whenever two would not fit, whatever sets the text size', async () => {
  for (const jak of ['root', 'browser']) {
    const { stranka } = await sdilena({ adresa: 'sk/#1.11.1980', viewport: { width: 360, height: 740 },
      pisma: jak === 'browser' ? 32 : undefined });
    if (jak === 'root') await stranka.evaluate(() => { document.documentElement.style.fontSize = '200%'; });
    await pockejNaCteni(stranka, '1.11.1980');
    const { sloupce, pretece } = await stranka.evaluate(() => ({
      sloupce: getComputedStyle(document.getElementById('vysledky')).gridTemplateColumns.split(' ').length,
      pretece: [...document.querySelectorAll('.vysledek')].filter((e) => e.scrollWidth > e.clientWidth + 1)
        .map((e) => e.textContent),
    }));
    assert.equal(sloupce, 1, jak);
    assert.deepEqual(pretece, [], jak);
  }
});
