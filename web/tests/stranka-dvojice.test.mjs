// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, two dates side by side: a link's pair and the action that
// adds a second date, what the two share as the tool's readings of each give it, copying and the
// picture of both, what a screen reader hears. The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import {
  DNES_DATUM, VYSLEDKY, axe, cliJson, cliText, engine, naDatum, ocekavane, pole, sdilenaStranka,
  sledujHlaseni, tlacitko, precti, url, zpravaPole,
} from './stranka.mjs';

// The pair's link waits as one date's does: the page sets the reading's link last.
async function pockejNaDvojici(stranka, a, b) {
  await stranka.waitForFunction(
    (h) => location.hash === h && document.getElementById('odkaz')?.getAttribute('href') === h,
    `#${a}+${b}`);
}

// What two dates share, from the tool's reading of each and the Chinese year's element in the
// facts the engine gives: the keys of the page's marked results.
function spolecne(a, b) {
  const [x, y] = [cliJson(a), cliJson(b)];
  const klice = [['rokzivota', 'rokzivota'], ['kodpohlavi', 'pohlavi'], ['textmista', 'textmista'],
    ['textpovolani', 'textpovolani'], ['textznameni', 'textznameni'], ['textcina', 'textcina']]
    .filter(([k]) => x[k] === y[k]).map(([, id]) => id);
  const zivel = (d) => /živel (\S+):/.exec(engine.vyklad(naDatum(d), DNES_DATUM).cina)[1];
  if (zivel(a) === zivel(b)) klice.push('zivel');
  return klice;
}

// The results of the reading whose ids end in `p`, by their keys.
async function vysledkyV(stranka, p) {
  return Object.fromEntries(await Promise.all(
    VYSLEDKY.map(async (id) => [id, await stranka.locator(`#${id}${p}`).textContent()])));
}

// The keys of the results marked as shared in the reading whose ids end in `p`, each with its mark
// in words.
async function oznacene(stranka, p) {
  return stranka.evaluate((pr) => {
    const klice = [];
    for (const z of document.querySelectorAll('.znacka')) {
      const el = z.closest('.sdilena');
      const id = el.id || el.querySelector('.vysledek').id;
      if (id.endsWith(pr) && (pr || !id.endsWith('-2'))) {
        const klic = id.slice(0, id.length - pr.length);
        klice.push([klic === 'fakta-cina' ? 'zivel' : klic, z.textContent]);
      }
    }
    return klice;
  }, p);
}

describe('two dates side by side', () => {
  const sdilena = sdilenaStranka();
  // The audits see past the page's policy, which refuses axe-core's script.
  const proAudit = sdilenaStranka({ bypassCSP: true });
  const PARY = [['3.11.1992', '15.6.1980'], ['15.6.1980', '15.6.1980'], ['15.2.1980', '16.2.1980']];

  test('a link with two dates shows both readings, side by side on a desktop and one above the other on a phone, and marks what they share', async () => {
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      for (const [a, b] of PARY) {
        const popis = `${viewport.width}×${viewport.height} ${a}+${b}`;
        const { stranka, chyby } = await sdilena({ viewport, adresa: `#${a}+${b}` });
        await pockejNaDvojici(stranka, a, b);
        assert.deepEqual(await vysledkyV(stranka, ''), ocekavane(a), popis);
        assert.deepEqual(await vysledkyV(stranka, '-2'), ocekavane(b), popis);
        assert.equal(await stranka.locator('#datum-cteni').textContent(), cliText(a).split('\n')[0]);
        assert.equal(await stranka.locator('#datum-cteni-2').textContent(), cliText(b).split('\n')[0]);
        const klice = spolecne(a, b);
        for (const p of ['', '-2']) {
          assert.deepEqual((await oznacene(stranka, p)).sort(), klice.map((k) => [k, 'společné']).sort(), `${popis} ${p}`);
        }
        // The sentence over both, in view when the pair opens.
        const veta = stranka.locator('#spolecne');
        assert.ok(await veta.isVisible(), popis);
        assert.match(await veta.textContent(), klice.length ? /^Obě data sdílejí / : /^Data nemají žádný společný výsledek\.$/);
        const r = await veta.boundingBox();
        assert.ok(r.y >= 0 && r.y + r.height <= viewport.height, `${popis}: ${JSON.stringify(r)}`);
        const [x, y] = await Promise.all(['#vysledky', '#vysledky-2'].map((s) => stranka.locator(s).boundingBox()));
        if (viewport.width > 1000) {
          assert.ok(Math.abs(x.y - y.y) < 1 && y.x >= x.x + x.width, `${popis}: side by side ${JSON.stringify([x, y])}`);
        } else {
          assert.ok(y.y >= x.y + x.height && Math.abs(x.x - y.x) < 1, `${popis}: one above the other ${JSON.stringify([x, y])}`);
        }
        // Nothing runs past the screen's width.
        assert.ok(await stranka.evaluate(() => document.documentElement.scrollWidth <= innerWidth), popis);
        const [da, db] = [a, b].map((d) => d.split('.').join('.\u00a0'));
        assert.equal(await stranka.title(), `Zorvilka – ${da} a\u00a0${db}`);
        assert.deepEqual(chyby, [], popis);
        const audit = (await proAudit({ viewport, adresa: `#${a}+${b}` })).stranka;
        await pockejNaDvojici(audit, a, b);
        assert.deepEqual(await axe(audit), [], popis);
      }
    }
  });

  test('after a reading, a second date is added beside it and taken away again', async () => {
    const { stranka } = await sdilena({ viewport: { width: 360, height: 740 } });
    await precti(stranka, '3.11.1992');
    await tlacitko(stranka, 'Přidat druhé datum').click();
    for (const p of ['Den', 'Měsíc', 'Rok']) assert.equal(await pole(stranka, p).inputValue(), '', p);
    assert.equal(await stranka.evaluate(() => document.activeElement.id), 'den');
    assert.equal(await stranka.locator('#vyzva').textContent(),
      'Zadejte druhé datum, které se ukáže vedle 3.\u00a011.\u00a01992, a\u00a0stiskněte OK');
    // The first reading stays until OK; an empty field is asked for, as for one date.
    assert.deepEqual(await vysledkyV(stranka, ''), ocekavane('3.11.1992'));
    await pole(stranka, 'Den').fill('15');
    await tlacitko(stranka, 'OK').click();
    await zpravaPole(stranka, 'Měsíc není vyplněn.').waitFor();
    assert.equal(await stranka.evaluate(() => document.activeElement.id), 'mesic');
    assert.equal(new URL(stranka.url()).hash, '#3.11.1992');
    await pole(stranka, 'Měsíc').fill('6');
    await pole(stranka, 'Rok').fill('1980');
    await tlacitko(stranka, 'OK').click();
    await pockejNaDvojici(stranka, '3.11.1992', '15.6.1980');
    assert.deepEqual(await vysledkyV(stranka, '-2'), ocekavane('15.6.1980'));
    // Another OK puts another second date beside the same first.
    await pole(stranka, 'Rok').fill('1981');
    await tlacitko(stranka, 'OK').click();
    await pockejNaDvojici(stranka, '3.11.1992', '15.6.1981');
    await tlacitko(stranka, 'Odebrat druhé datum').click();
    await stranka.waitForFunction(() => location.hash === '#3.11.1992' && document.getElementById('vysledky-2').hidden);
    assert.equal(await stranka.locator('#spolecne').isVisible(), false);
    assert.equal(await stranka.locator('.znacka').count(), 0);
    assert.equal(await stranka.title(), 'Zorvilka – 3.\u00a011.\u00a01992');
    assert.equal(await tlacitko(stranka, 'Přidat druhé datum').isVisible(), true);
    // The next OK is one date again.
    await precti(stranka, '15.6.1980');
  });

  test('a refused second date in a link leaves the first alone and asks for the second', async () => {
    const { stranka } = await sdilena({ adresa: '#3.11.1992+15.6.80' });
    await stranka.waitForFunction(() => document.getElementById('odkaz')?.getAttribute('href') === '#3.11.1992');
    assert.equal(new URL(stranka.url()).hash, '#3.11.1992');
    assert.deepEqual(await vysledkyV(stranka, ''), ocekavane('3.11.1992'));
    assert.equal(await pole(stranka, 'Rok').inputValue(), '80');
    assert.equal(await stranka.evaluate(() => document.activeElement.id), 'rok');
    await pole(stranka, 'Rok').fill('1980');
    await tlacitko(stranka, 'OK').click();
    await pockejNaDvojici(stranka, '3.11.1992', '15.6.1980');
  });

  test('copying, sharing and the picture carry both dates and what they share; a screen reader hears it all', async () => {
    const { kontext, stranka } = await sdilena();
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await sledujHlaseni(stranka);
    await stranka.evaluate(() => { location.hash = '#3.11.1992+15.6.1980'; });
    await pockejNaDvojici(stranka, '3.11.1992', '15.6.1980');
    const veta = 'Obě data sdílejí čínský horoskop Opice.';
    assert.equal(await stranka.locator('#spolecne').textContent(), veta);
    const [hlaseni] = await stranka.evaluate(() => window.hlaseni);
    const cteni = (d) => engine.vyklad(naDatum(d), DNES_DATUM).hlaseni;
    assert.equal(hlaseni, `${cteni('3.11.1992')} ${cteni('15.6.1980')} ${veta}`);
    await tlacitko(stranka, 'Kopírovat výsledek').click();
    await stranka.waitForFunction(() => window.hlaseni.length === 2);
    assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
      `${cliText('3.11.1992')}\n${cliText('15.6.1980')}\n${veta}\n${url}#3.11.1992+15.6.1980`);
    await stranka.evaluate(() => {
      window.napsano = [];
      const fillText = CanvasRenderingContext2D.prototype.fillText;
      CanvasRenderingContext2D.prototype.fillText = function napis(text, ...zbytek) {
        window.napsano.push(text);
        return fillText.call(this, text, ...zbytek);
      };
    });
    const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
      tlacitko(stranka, 'Uložit obrázek').click()]);
    assert.equal(stazeni.suggestedFilename(), 'zorvilka-3-11-1992-15-6-1980.png');
    const png = readFileSync(await stazeni.path());
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [2160, 1460]);
    const napsano = await stranka.evaluate(() => window.napsano);
    for (const text of [cliText('3.11.1992').split('\n')[0], cliText('15.6.1980').split('\n')[0], veta,
      'Alchymista', 'Vědma', `${url}#3.11.1992+15.6.1980`]) {
      assert.ok(napsano.includes(text), `${text} in ${JSON.stringify(napsano)}`);
    }
  });
});
