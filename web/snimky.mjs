// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Screenshots of the page on a phone-sized screen (360 x 740 CSS px at 2x), light and dark, after
// a reading of the starting date: docs/web-light.png and docs/web-dark.png.
// Usage: node web/snimky.mjs [OUT_DIR]   (after scripts/web.sh --build and npm ci in web/)
import { join } from 'node:path';

import { servirujWeb, spustProhlizec } from './prohlizec.mjs';

const ven = process.argv[2] ?? join(import.meta.dirname, '..', 'docs');
const { server, url } = await servirujWeb();
const prohlizec = await spustProhlizec();
try {
  for (const schema of ['light', 'dark']) {
    const kontext = await prohlizec.newContext({
      viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true,
      colorScheme: schema, locale: 'cs-CZ', serviceWorkers: 'block',
    });
    const stranka = await kontext.newPage();
    await stranka.clock.setFixedTime(new Date(2026, 0, 15, 12));
    await stranka.goto(url);
    await stranka.getByRole('button', { name: 'OK' }).click();
    await stranka.locator('#vek').filter({ hasNotText: '??' }).waitFor();
    const soubor = join(ven, `web-${schema}.png`);
    await stranka.screenshot({ path: soubor, fullPage: true });
    console.log(soubor);
    await kontext.close();
  }
} finally {
  await prohlizec.close();
  server.close();
}
