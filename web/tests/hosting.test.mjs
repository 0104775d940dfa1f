// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The hosting note's settings (HOSTING.txt beside the built site/) run by Debian's nginx or
// Apache (ZORVILKA_HOSTITEL=nginx or apache; Apache both with the note's <Directory> block and
// with its .htaccess): every file of the site, every language's folder and a missing file
// answered with the content type, the Cache-Control and the headers that the note promises
// (hosting.mjs), the policy each page's own with its stylesheet's hash. What a browser makes of
// the same servers: offline.test.mjs, run with the same ZORVILKA_HOSTITEL.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, relative, sep } from 'node:path';
import { test } from 'node:test';

import { cacheControl, hlavicky, typSouboru } from '../hosting.mjs';
import { SITE } from '../prohlizec.mjs';
import { HOSTITEL, spustHostitele } from './hostitele.mjs';

const soubory = readdirSync(SITE, { recursive: true, withFileTypes: true }).filter((e) => e.isFile())
  .map((e) => relative(SITE, join(e.parentPath ?? e.path, e.name)).split(sep).join('/')).sort();
const slozkyJazyku = soubory.filter((f) => /^[^/]+\/index\.html$/.test(f)).map((f) => f.slice(0, -'index.html'.length));

// Each page's policy as its <meta> has it, and the hash of the stylesheet inside it.
function politikaStranky(stranka) {
  const html = readFileSync(join(SITE, stranka), 'utf8');
  const styl = html.match(/<style>([\s\S]*?)<\/style>/)[1];
  return {
    csp: html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1],
    otisk: `'sha256-${createHash('sha256').update(styl).digest('base64')}'`,
  };
}

// The built site's copy served by `druh` for `telo(url)`, then all taken down.
async function sHostitelem(druh, telo) {
  const koren = mkdtempSync(join(tmpdir(), 'zorvilka-hosting-'));
  cpSync(SITE, koren, { recursive: true });
  const hostitel = await spustHostitele(druh, koren);
  try {
    await telo(hostitel.url);
  } catch (chyba) {
    chyba.message += `\n${druh}'s log:\n${hostitel.log()}`;
    throw chyba;
  } finally {
    await hostitel.close();
    rmSync(koren, { recursive: true, force: true });
  }
}

const druhy = { node: [], nginx: ['nginx'], apache: ['apache', 'apache-htaccess'] }[HOSTITEL];

for (const druh of druhy) {
  const server = druh.split('-')[0];

  test(`${druh}: every file and every language's folder with its content type, its Cache-Control and the headers every answer carries, the policy with the page's stylesheet's hash`, () =>
    sHostitelem(druh, async (url) => {
      const { csp } = politikaStranky('index.html');
      // (the address, the file it serves)
      const adresy = [...soubory.map((f) => [f, f]), ...['', ...slozkyJazyku].map((s) => [s, `${s}index.html`])];
      for (const [adresa, soubor] of adresy) {
        const r = await fetch(`${url}${adresa}`, { redirect: 'manual' });
        const telo = Buffer.from(await r.arrayBuffer());
        assert.equal(r.status, 200, `/${adresa}`);
        assert.ok(telo.equals(readFileSync(join(SITE, soubor))), `/${adresa}: not ${soubor} as built`);
        assert.equal(r.headers.get('content-type'), typSouboru(soubor, server), `/${adresa}: Content-Type`);
        assert.equal(r.headers.get('cache-control'), cacheControl(`/${adresa}`) ?? null, `/${adresa}: Cache-Control`);
        for (const [h, v] of hlavicky(csp)) assert.equal(r.headers.get(h), v, `/${adresa}: ${h}`);
        // The policy names the stylesheet inside each page by its hash.
        if (soubor.endsWith('index.html')) {
          const { csp: vlastni, otisk } = politikaStranky(soubor);
          assert.equal(vlastni, csp, `${soubor}: another policy than the top page's`);
          assert.ok(r.headers.get('content-security-policy').includes(`style-src 'self' ${otisk};`), soubor);
        }
      }
    }));

  test(`${druh}: a language's folder without its slash is redirected to it, and a missing file carries the headers too`, () =>
    sHostitelem(druh, async (url) => {
      const { csp } = politikaStranky('index.html');
      for (const slozka of slozkyJazyku) {
        const r = await fetch(`${url}${slozka.slice(0, -1)}`, { redirect: 'manual' });
        assert.equal(r.status, 301, slozka);
        assert.equal(new URL(r.headers.get('location'), url).href, `${url}${slozka}`);
      }
      const r = await fetch(`${url}zadny.html`);
      assert.equal(r.status, 404);
      for (const [h, v] of hlavicky(csp)) assert.equal(r.headers.get(h), v, h);
    }));
}
