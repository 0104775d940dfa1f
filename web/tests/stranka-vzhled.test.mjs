// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, its look and print: both colour schemes under axe-core,
// phone screens with large text, the reading in view, and print.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { CLI } from '../prohlizec.mjs';
import {
  DNES, VYSLEDKY, cliText, url, sdilenaStranka, pole, tlacitko, vysledky, pockejNaCteni, znovu,
} from './stranka.mjs';

describe('the page', () => {
  // One page for the desktop's tests and one for the touch screen's, each test with a fresh
  // document at its own size.
  const pocitac = sdilenaStranka();
  const mobilni = sdilenaStranka({ isMobile: true, hasTouch: true });
  test('the schemes give the results their own colours', async () => {
    // The hue of each result stays the window's; the dark scheme lightens it.
    const barvy = async (schema) => {
      const { stranka } = await pocitac({ colorScheme: schema, adresa: '#15.6.1980' });
      await pockejNaCteni(stranka, '15.6.1980');
      const c = Object.fromEntries(await Promise.all(VYSLEDKY.map(async (id) =>
        [id, await stranka.locator(`#${id}`).evaluate((e) => getComputedStyle(e).color)])));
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
      const { stranka } = await mobilni({
        viewport: { width: c.sirka, height: c.vyska }, pisma: c.pisma,
      });
      for (const adresa of ['', '#31.12.1999', '#45.13.1850']) {
        await znovu(stranka, { adresa });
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
    const { stranka } = await mobilni({
      viewport: { width: 320, height: 640 }, pisma: 32,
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
  });

  test('text grows on a desktop, and the four signs stand in one row', async () => {
    const { stranka } = await pocitac({ viewport: { width: 1440, height: 900 }, adresa: '#31.12.1999' });
    await pockejNaCteni(stranka, '31.12.1999');
    const r = await rozlozeni(stranka);
    assert.ok(r.pismo > 16, `${r.pismo} px`);
    const horni = await stranka.evaluate(() => ['stastne', 'vek', 'textznameni', 'textcina']
      .map((id) => Math.round(document.getElementById(id).parentElement.getBoundingClientRect().top)));
    assert.equal(new Set(horni).size, 1, `${horni}`);
    assert.deepEqual([r.orez, r.slova, r.prekryv], [[], [], []]);
  });

  test('after OK on a 360 x 640 touch screen the reading is in view, and the focus stays', async () => {
    for (const pisma of [16, 32]) {
      const { stranka } = await mobilni({
        viewport: { width: 360, height: 640 }, pisma,
      });
      for (const jak of ['Enter in the year', 'OK tapped']) {
        await znovu(stranka);
        // The fields are empty on a first visit: the whole date typed, the year last.
        await pole(stranka, 'Den').fill('15');
        await pole(stranka, 'Měsíc').fill('6');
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
      }
    }
  });

  test('printed: light colours that reach 4.5:1 on white, the date and the link, no buttons', async () => {
    const { stranka } = await pocitac({ colorScheme: 'dark', adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    await stranka.emulateMedia({ media: 'print', colorScheme: 'dark' });
    for (const b of ['OK', 'Kopírovat výsledek', 'Sdílet', 'Uložit obrázek', 'Poděkování, 2026 tým Zorvilky'])
      assert.equal(await tlacitko(stranka, b).isVisible(), false, b);
    assert.ok(await stranka.getByRole('link', { name: `${url}#15.6.1980` }).isVisible());
    // The date as text, as the tool writes it, in place of the form's fields.
    assert.equal(await stranka.locator('input:visible').count(), 0);
    const datum = stranka.locator('#datum-cteni');
    assert.ok(await datum.isVisible());
    assert.equal(await datum.textContent(), cliText('15.6.1980').split('\n')[0]);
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
  });
});
