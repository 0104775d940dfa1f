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

  // The way to one's own date, under a link's reading, is one date alone: it leaves the asking for
  // a second date, and a pair still on screen keeps the button that takes its second away.
  test('"Vyzkoušet vlastní datum" over a link\'s pair or while a second date is asked for leaves the page as OK will read it', async () => {
    const vyzva = 'Zadejte datum narození a\u00a0stiskněte OK';
    // (the link, the buttons pressed before the way to one's own date)
    const kCases = [
      { adresa: '#3.11.1992+15.6.1980', dve: true },
      { adresa: '#3.11.1992', pred: ['Přidat druhé datum'], dve: false },
    ];
    for (const c of kCases) {
      for (const potom of ['Odebrat druhé datum', 'OK']) {
        if (potom === 'Odebrat druhé datum' && !c.dve) continue;
        const popis = `${c.adresa} ${c.pred ?? ''} ${potom}`;
        const { stranka, chyby } = await sdilena({ adresa: c.adresa });
        await stranka.waitForFunction((h) => document.getElementById('odkaz')?.getAttribute('href') === h, c.adresa);
        for (const t of c.pred ?? []) await tlacitko(stranka, t).click();
        await tlacitko(stranka, 'Vyzkoušet vlastní datum').click();
        for (const p of ['Den', 'Měsíc', 'Rok']) assert.equal(await pole(stranka, p).inputValue(), '', `${popis} ${p}`);
        // What stands over the fields is what OK will do: read one date.
        assert.equal(await stranka.locator('#vyzva').textContent(), vyzva, popis);
        assert.ok(await stranka.locator('#vyzva').isVisible(), popis);
        // A pair on screen can still lose its second date; one reading has none to lose.
        assert.equal(await tlacitko(stranka, 'Odebrat druhé datum').isVisible(), c.dve, popis);
        assert.equal(await tlacitko(stranka, 'Přidat druhé datum').isVisible(), !c.dve, popis);
        if (potom === 'OK') {
          await precti(stranka, '20.5.1975');
          assert.equal(await stranka.locator('#vysledky-2').isVisible(), false, popis);
          assert.deepEqual(await vysledkyV(stranka, ''), ocekavane('20.5.1975'), popis);
        } else {
          await tlacitko(stranka, potom).click();
          await stranka.waitForFunction(() => location.hash === '#3.11.1992'
            && document.getElementById('odkaz').getAttribute('href') === '#3.11.1992'
            && document.getElementById('vysledky-2').hidden, null, { timeout: 5000 });
          assert.deepEqual(await vysledkyV(stranka, ''), ocekavane('3.11.1992'), popis);
          assert.equal(await stranka.locator('#spolecne').isVisible(), false, popis);
          assert.equal(await tlacitko(stranka, 'Přidat druhé datum').isVisible(), true, popis);
        }
        assert.deepEqual(chyby, [], popis);
      }
    }
  });

  // Every date of a link is read, or the page says that it was not: a pair whose first date is
  // refused, or a third date.
  test('a part of a pair\'s link that is not read is said, in view and heard; a third date is no part of the second', async () => {
    const druhe = (d) => `Druhé datum z odkazu ${d} se nepřečetlo, protože se nepodařilo přečíst první datum.`;
    const zbytek = (z) => `Odkaz může obsahovat nejvýše dvě data. Zbytek odkazu ${z} se nepřečetl.`;
    // (the link, the pair read or none, the field messages of a refused first date, the notices)
    const kCases = [
      { adresa: '#+15.6.1980', zpravy: ['Den není vyplněn.', 'Měsíc není vyplněn.', 'Rok není vyplněn.'], upozorneni: [druhe('15.6.1980')] },
      { adresa: '#15.6.92+15.6.1980', zpravy: ['rok zadejte čtyřmi číslicemi (1992, ne 92)'], upozorneni: [druhe('15.6.1980')] },
      { adresa: '#3.11.1992+15.6.1980+1.1.2000', par: ['3.11.1992', '15.6.1980'], upozorneni: [zbytek('1.1.2000')] },
      { adresa: '#3.11.1992+15.6.1980+1.1.2000+5.5.1955', par: ['3.11.1992', '15.6.1980'], upozorneni: [zbytek('1.1.2000+5.5.1955')] },
      { adresa: '#15.6.92+15.6.1980+1.1.2000', zpravy: ['rok zadejte čtyřmi číslicemi (1992, ne 92)'], upozorneni: [druhe('15.6.1980'), zbytek('1.1.2000')] },
      // Nothing left out: no notice.
      { adresa: '#3.11.1992+15.6.1980+', par: ['3.11.1992', '15.6.1980'], upozorneni: [] },
    ];
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      for (const c of kCases) {
        const popis = `${viewport.width} ${c.adresa}`;
        const { stranka, chyby } = await sdilena({ viewport, adresa: c.adresa });
        if (c.par) {
          await pockejNaDvojici(stranka, ...c.par);
          assert.deepEqual(await vysledkyV(stranka, '-2'), ocekavane(c.par[1]), popis);
        } else {
          await stranka.locator('.zprava-pole:visible').first().waitFor();
          assert.equal(await stranka.locator('#vysledky').isVisible(), false, popis);
          assert.equal(new URL(stranka.url()).hash, '', popis);
          for (const z of c.zpravy) assert.ok(await zpravaPole(stranka, z).isVisible(), `${popis}: ${z}`);
        }
        // What a screen reader was last told, with the reading or the refusal.
        const hlaseni = await stranka.locator('#hlaseni').textContent();
        for (const u of c.upozorneni) {
          const el = stranka.getByText(u, { exact: true });
          assert.equal(await el.count(), 1, `${popis}: ${u}`);
          assert.ok(await el.isVisible(), `${popis}: ${u}`);
          const r = await el.boundingBox();
          assert.ok(r.y >= 0 && r.y + r.height <= viewport.height, `${popis}: in view ${JSON.stringify(r)}`);
          assert.ok(hlaseni.replace(/\s+/g, ' ').includes(u), `${popis}: heard ${hlaseni}`);
        }
        if (!c.upozorneni.length) assert.doesNotMatch(hlaseni, /nepřečet/, popis);
        // No date of the link became another: the second reads as written, with no message.
        if (c.par) assert.equal(await stranka.locator('#precteno-2').isVisible(), false, popis);
        assert.deepEqual(chyby, [], popis);
      }
    }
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
  // The sentence of what two share is the picture's own: as large as a result's caption, on as
  // many lines as it takes, the longest sentence (every result shared) too.
  test('the picture writes what two dates share at a legible size, on lines of the picture\'s width', async () => {
    for (const [a, b] of [['15.6.1980', '15.6.1980'], ['3.11.1992', '15.6.1980']]) {
      const { stranka } = await sdilena({ adresa: `#${a}+${b}` });
      await pockejNaDvojici(stranka, a, b);
      const veta = await stranka.locator('#spolecne').textContent();
      // Every text drawn, with its font's size, its place and its width in that font.
      await stranka.evaluate(() => {
        window.napsano = [];
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function napis(text, x, y, ...zbytek) {
          const { width } = this.measureText(text);
          window.napsano.push({ text, velikost: Number(/(\d+(?:\.\d+)?)px/.exec(this.font)[1]), x, y, width,
            align: this.textAlign, sirka: this.canvas.width, vyska: this.canvas.height });
          return fillText.call(this, text, x, y, ...zbytek);
        };
      });
      const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
        tlacitko(stranka, 'Uložit obrázek').click()]);
      const png = readFileSync(await stazeni.path());
      const napsano = await stranka.evaluate(() => window.napsano);
      const odkaz = napsano.find((n) => n.text === `${url}#${a}+${b}`);
      const nadpis = napsano.find((n) => n.text === 'Zorvilka');
      // The sentence's lines: the texts drawn after the second card's last, up to the link.
      const radky = napsano.slice(napsano.findLastIndex((n) => n.text.startsWith('Stejný minulý život')) + 1,
        napsano.indexOf(odkaz));
      const popis = `${a}+${b}: ${JSON.stringify(radky)}`;
      assert.equal(radky.map((r) => r.text).join(' '), veta, popis);
      for (const r of radky) {
        assert.ok(r.velikost >= 40 && r.velikost >= nadpis.velikost / 2, popis);
        assert.equal(r.align, 'center', popis);
        assert.ok(r.x - r.width / 2 >= 70 && r.x + r.width / 2 <= r.sirka - 70, popis);
      }
      // Line under line, above the link, within the picture that the file holds.
      for (let i = 1; i < radky.length; ++i) assert.ok(radky[i].y >= radky[i - 1].y + radky[i].velikost, popis);
      assert.ok(radky.at(-1).y + 20 < odkaz.y - odkaz.velikost, popis);
      assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [odkaz.sirka, odkaz.vyska]);
      assert.ok(odkaz.y < odkaz.vyska - 30, popis);
    }
  });
});
