// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page on a phone-sized screen (360 x 740 CSS px at 2x) after a reading of
// 15.6.1980: light and dark (docs/web-light.png, docs/web-dark.png), with the text at 200 %
// (docs/web-200.png), the English, Slovak and Ukrainian pages (docs/web-en.png, web-sk.png,
// web-uk.png), the
// picture that "Uložit obrázek" makes (docs/web-obrazek.png); a first visit (docs/web-prvni.png),
// the screen after OK with 45.13.1850 (docs/web-chyba.png), the printout (docs/web-tisk.png), the
// screen a shared link (#3.11.1992) opens (docs/web-odkaz.png) and the top page as an English
// browser first sees it, with the offer of its page (docs/web-nabidka.png); two dates side by
// side on a phone and on a desktop, light and dark (docs/web-dvojice-telefon.png, web-dvojice.png,
// web-dvojice-tmava.png).
// Usage: node web/snimky.mjs [OUT_DIR]   (after scripts/web.sh --build and npm ci in web/)
import { copyFileSync } from 'node:fs';
import { join } from 'node:path';

import { servirujWeb, spustProhlizec } from './prohlizec.mjs';

const ven = process.argv[2] ?? join(import.meta.dirname, '..', 'docs');
const { server, url } = await servirujWeb();
const prohlizec = await spustProhlizec({ cely: true });
try {
  const kCases = [
    { soubor: 'web-light.png', schema: 'light', pismo: 16 },
    { soubor: 'web-dark.png', schema: 'dark', pismo: 16 },
    { soubor: 'web-200.png', schema: 'light', pismo: 32 },
    { soubor: 'web-en.png', schema: 'light', pismo: 16, cesta: 'en/', locale: 'en-GB' },
    { soubor: 'web-sk.png', schema: 'light', pismo: 16, cesta: 'sk/', locale: 'sk-SK' },
    { soubor: 'web-uk.png', schema: 'light', pismo: 16, cesta: 'uk/', locale: 'uk-UA' },
    // A first visit, nothing typed; a wrong date on a phone, the screen as OK leaves it; print.
    { soubor: 'web-prvni.png', schema: 'light', pismo: 16, datum: null },
    { soubor: 'web-chyba.png', schema: 'light', pismo: 16, datum: ['45', '13', '1850'], obrazovka: true },
    { soubor: 'web-tisk.png', schema: 'light', pismo: 16, tisk: true },
    { soubor: 'web-odkaz.png', schema: 'light', pismo: 16, adresa: '#3.11.1992', obrazovka: true },
    { soubor: 'web-nabidka.png', schema: 'light', pismo: 16, datum: null, locale: 'en-GB', obrazovka: true },
    // Two dates side by side: one above the other on a phone, side by side on a desktop.
    { soubor: 'web-dvojice-telefon.png', schema: 'light', pismo: 16, adresa: '#3.11.1992+15.6.1980' },
    { soubor: 'web-dvojice.png', schema: 'light', pismo: 16, adresa: '#3.11.1992+15.6.1980', sirka: 1280 },
    { soubor: 'web-dvojice-tmava.png', schema: 'dark', pismo: 16, adresa: '#3.11.1992+15.6.1980', sirka: 1280 },
  ];
  for (const c of kCases) {
    const kontext = await prohlizec.newContext({
      viewport: { width: c.sirka ?? 360, height: c.sirka ? 800 : 740 }, deviceScaleFactor: c.sirka ? 1 : 2,
      isMobile: !c.sirka, hasTouch: !c.sirka,
      colorScheme: c.schema, locale: c.locale ?? 'cs-CZ', serviceWorkers: 'block', acceptDownloads: true,
    });
    const stranka = await kontext.newPage();
    // The user's text size, as a browser's settings set it (200 % is 32 px).
    const cdp = await kontext.newCDPSession(stranka);
    await cdp.send('Page.enable');
    await cdp.send('Page.setFontSizes', { fontSizes: { standard: c.pismo, fixed: c.pismo } });
    await stranka.clock.setFixedTime(new Date(2026, 0, 15, 12));
    await stranka.goto(url + (c.cesta ?? '') + (c.adresa ?? ''));
    const datum = c.datum === undefined ? ['15', '6', '1980'] : c.datum;
    if (c.adresa) {
      await stranka.waitForFunction((h) => document.getElementById('odkaz').getAttribute('href') === h, c.adresa);
    } else if (datum) {
      for (const [i, cast] of ['den', 'mesic', 'rok'].entries()) await stranka.locator(`#${cast}`).fill(datum[i]);
      await stranka.locator('#ok').click();
      await stranka.waitForFunction(() => document.getElementById('odkaz').getAttribute('href') !== '#');
    } else {
      await stranka.waitForFunction(() => document.getElementById('posledni-rok').textContent === '2026');
    }
    const soubor = join(ven, c.soubor);
    if (c.obrazovka) {
      await stranka.screenshot({ path: soubor });
      console.log(soubor);
      await kontext.close();
      continue;
    }
    if (c.tisk) {
      await stranka.emulateMedia({ media: 'print' });
      await stranka.setViewportSize({ width: 794, height: 1123 });
    }
    await stranka.evaluate(() => scrollTo(0, 0));
    // The whole page in a viewport of its height: a full-page capture would resize the screen
    // itself and lose the text size set above.
    const vyska = await stranka.evaluate(() => document.documentElement.scrollHeight);
    if (!c.tisk) await stranka.setViewportSize({ width: c.sirka ?? 360, height: vyska });
    await stranka.screenshot({ path: soubor });
    console.log(soubor);
    // The picture that "Uložit obrázek" makes, of one reading and of two.
    const obrazek = { 'web-light.png': 'web-obrazek.png', 'web-dvojice.png': 'web-obrazek-dvojice.png' }[c.soubor];
    if (obrazek) {
      const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
        stranka.getByRole('button', { name: 'Uložit obrázek' }).click()]);
      copyFileSync(await stazeni.path(), join(ven, obrazek));
      console.log(join(ven, obrazek));
    }
    await kontext.close();
  }
} finally {
  await prohlizec.close();
  server.close();
}
