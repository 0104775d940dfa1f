// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page in the pseudo-language (a build of the site with tests, scripts/web.sh --tests): every
// text of the translations stands in brackets there, so any word a user could read or hear
// outside them was written into the page or its scripts. Read before and after a reading, with
// messages for each field, and in the picture of the reading.
import assert from 'node:assert/strict';
import { after, before, test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { ENGINE, servirujWeb, spustProhlizec } from '../prohlizec.mjs';

// The codes of every language of the engine the page was built with, the pseudo-language's
// among them: "cs", "en", …
const KODY = new RegExp(`\\b(${(await nactiModul(ENGINE)).jazyky.join('|')})\\b`, 'g');

// The words outside every bracket, once the names no language translates (the program's, the
// options', the languages' codes, addresses) are taken out; a word is two letters or more.
export function slovaMimoZavorky(text) {
  let t = text;
  for (let dalsi; (dalsi = t.replace(/\[[^[\]]*\]/g, ' ')) !== t;) t = dalsi;
  t = t.replace(/zorvilka-cli|zorvilka|Kelmora|Zorvilka|(^|\s)--?[a-z][a-z-]*|https?:\/\/\S+/g, ' ');
  t = t.replace(KODY, ' ');
  return t.match(/\p{L}{2,}/gu) ?? [];
}

let server, url, prohlizec;
before(async () => {
  ({ server, url } = await servirujWeb());
  prohlizec = await spustProhlizec();
});
after(async () => {
  await prohlizec?.close();
  server?.close();
});

// Everything of the page a user reads or hears: its title and description, every text node
// shown or spoken, and the attributes that name or describe; the links to the other languages,
// each in its own language, left out.
async function texty(stranka) {
  return stranka.evaluate(() => {
    const ven = [['title', document.title],
      ['description', document.querySelector('meta[name="description"]')?.content ?? '']];
    const ciziJazyk = (e) => e.closest('[lang]')?.lang !== document.documentElement.lang;
    const chodec = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    const vcelku = new Set();
    for (let n; (n = chodec.nextNode());) {
      const e = n.parentElement;
      if (!n.data.trim() || ciziJazyk(e) || e.closest('script, style, [hidden]')) continue;
      // A message with a typed text in a <bdi> is one text, read whole.
      const blok = e.tagName === 'BDI' ? e.parentElement : e;
      if (blok.querySelector(':scope > bdi')) {
        if (!vcelku.has(blok)) ven.push([blok.id || blok.tagName, blok.textContent]);
        vcelku.add(blok);
        continue;
      }
      ven.push([e.id || e.tagName, n.data]);
    }
    for (const e of document.querySelectorAll('*')) {
      if (ciziJazyk(e)) continue;
      for (const a of ['aria-label', 'aria-description', 'title', 'placeholder', 'alt'])
        if (e.hasAttribute(a)) ven.push([`${e.id || e.tagName} ${a}`, e.getAttribute(a)]);
    }
    return ven;
  });
}

function bezSlovMimoZavorky(seznam, kdy) {
  // The whole page was read: its captions, hints, buttons, results.
  assert.ok(seznam.length > 20, `${kdy}: only ${seznam.length} texts`);
  const nalezeno = seznam.filter(([, t]) => slovaMimoZavorky(t).length)
    .map(([kde, t]) => `${kdy}: ${kde}: ${t}`);
  assert.deepEqual(nalezeno, []);
}

test('the check finds a word written into the page, and passes one that is translated', () => {
  assert.deepEqual(slovaMimoZavorky('[Ďéñ 45 ñéé~~] Today'), ['Today']);
  assert.deepEqual(slovaMimoZavorky('[[Ďéñ~] „x“ ~~] 15.6.1980 zorvilka-cli --lang'), []);
});

test('every word of the page in the pseudo-language comes from the translations', async () => {
  const kontext = await prohlizec.newContext({ serviceWorkers: 'block' });
  const stranka = await kontext.newPage();
  const chyby = [];
  stranka.on('pageerror', (e) => chyby.push(e.message));
  await stranka.goto(`${url}qps/`);
  assert.equal(await stranka.locator('html').getAttribute('lang'), 'qps');
  await stranka.locator('#ok').waitFor();
  bezSlovMimoZavorky(await texty(stranka), 'before a reading');

  // A reading, then a date that none of its fields gives as typed, then fields left empty,
  // which give no reading but a message beside each.
  for (const [den, mesic, rok] of [['15', '6', '1980'], ['45', '13', '1850'], ['0', 'x', '1980'], ['', '', '']]) {
    await stranka.fill('#den', den);
    await stranka.fill('#mesic', mesic);
    await stranka.fill('#rok', rok);
    await stranka.click('#ok');
    if (den) await stranka.locator('#stastne').filter({ hasText: /\d/ }).waitFor();
    else await stranka.locator('#zprava-rok').waitFor();
    await stranka.waitForTimeout(200);
    bezSlovMimoZavorky(await texty(stranka), `after ${den}.${mesic}.${rok}`);
  }
  assert.deepEqual(chyby, []);
  await kontext.close();
});
