// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, its actions: copying, sharing and the picture, what the tab,
// a bookmark and a share sheet say, and the content security policy under all of them.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { describe, test } from 'node:test';

import {
  cliText, url, engine, otevri, sdilenaStranka, tlacitko, pockejNaCteni, precti, zprava, sledujHlaseni, vzacnost,
} from './stranka.mjs';

describe('the page', () => {
  // One page for the tests that need nothing of their own.
  const sdilena = sdilenaStranka();
  test('copying gives the reading as the window copies it, then its link; each copy is heard', async () => {
    const { kontext, stranka } = await sdilena();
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
    const { stranka } = await sdilena({ adresa: '#2.3.1984' });
    await pockejNaCteni(stranka, '2.3.1984');
    const odkaz = stranka.getByRole('link', { name: `${url}#2.3.1984` });
    assert.equal(await odkaz.getAttribute('href'), '#2.3.1984');
    assert.match(await odkaz.locator('..').textContent(), /^Odkaz na tento výsledek: /);
  });

  test('"Uložit obrázek" gives a PNG of the reading, the same in both schemes', async () => {
    const obrazky = [];
    for (const colorScheme of ['light', 'dark']) {
      const { kontext, stranka, chyby } = await otevri({ colorScheme, adresa: '#15.6.1980' });
      // What the picture writes, and where.
      await stranka.addInitScript(() => {
        window.napsano = [];
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function napis(text, x, y, ...zbytek) {
          window.napsano.push({ text, y });
          return fillText.call(this, text, x, y, ...zbytek);
        };
      });
      await stranka.reload();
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
      // How rare the past life is, under its occupation and above the link.
      const napsano = await stranka.evaluate(() => window.napsano);
      const y = (text) => napsano.find((n) => n.text === text)?.y;
      const { radek } = vzacnost('15.6.1980');
      assert.ok(y(radek) > y('Alchymista') && y(radek) < y(`${url}#15.6.1980`) - 40, JSON.stringify(napsano));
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

  test('the tab, a bookmark and a share sheet say what the page does, as the manifest does', async () => {
    const { stranka } = await sdilena();
    const popis = engine.popisky().kPopisProgramu;
    assert.equal(await stranka.title(), 'Zorvilka – kým jste byli v\u00a0minulém životě, podle data narození');
    assert.equal(await stranka.locator('meta[name="description"]').getAttribute('content'), popis);
    const manifest = await stranka.evaluate(() => fetch('manifest.webmanifest').then((r) => r.json()));
    assert.equal(manifest.description, popis);
    assert.equal(manifest.name, 'Zorvilka');
  });

  test('the content security policy lets the page do all it does, and nothing inline but its own stylesheet', async () => {
    const { kontext, stranka, chyby } = await sdilena();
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
    // The page's one inline stylesheet is the one whose hash the policy names, and the only
    // inline style it allows; the reading's stylesheet comes from the site itself.
    const styl = await stranka.locator('style').textContent();
    const otisk = createHash('sha256').update(styl).digest('base64');
    assert.match(csp, new RegExp(`style-src 'self' 'sha256-${otisk.replace(/[+/]/g, '\\$&')}';`));
    assert.equal(await stranka.evaluate(() => document.styleSheets.length), 2);
    // The policy is in force: an inline script and another inline stylesheet are refused and
    // reported.
    await stranka.evaluate(() => {
      const s = document.createElement('script');
      s.textContent = 'window.vlozeno = 1';
      document.body.append(s);
      const st = document.createElement('style');
      st.textContent = 'body { color: rgb(1, 2, 3); }';
      document.head.append(st);
    });
    await stranka.waitForFunction(() => true);
    assert.equal(await stranka.evaluate(() => window.vlozeno), undefined);
    assert.notEqual(await stranka.evaluate(() => getComputedStyle(document.body).color), 'rgb(1, 2, 3)');
    await stranka.waitForTimeout(100);
    assert.deepEqual(chyby.sort(), ['CSP script-src-elem inline', 'CSP style-src-elem inline']);
    const vlozene = await stranka.evaluate(() => [...document.querySelectorAll('script:not([src]), style, [style]')].length);
    assert.equal(vlozene, 3, 'the page\'s stylesheet and the two refused');
  });
});
