// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// One reading, one path: an OK of the page crosses into the engine's module a few times only (one
// call and the allocation of its texts), and the page and the tool give the same answer for a
// year however it is written: a reading, or the same request for four digits.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { CLI } from '../prohlizec.mjs';
import { DNES, ocekavane, otevri, pockejNaCteni, pole, tlacitko, vysledky, znovu } from './stranka.mjs';

// Counts every call from JavaScript into the module: each of its exported functions (the
// module's own "_name"s, the allocator's included) wrapped as the factory hands the module over,
// and still wrapped when the module's glue puts the bare export in its place on the first call.
async function pocitejVolani(stranka) {
  await stranka.addInitScript(() => {
    window.volani = [];
    let tovarna;
    const pocitej = (m) => {
      for (const k of Object.keys(m)) {
        let f = m[k];
        if (!k.startsWith('_') || typeof f !== 'function') continue;
        Object.defineProperty(m, k, {
          configurable: true,
          enumerable: true,
          get: () => (...x) => { window.volani.push(k); return f(...x); },
          set: (g) => { f = g; },
        });
      }
      return m;
    };
    Object.defineProperty(window, 'Zorvilka', {
      configurable: true,
      get: () => tovarna && ((...a) => tovarna(...a).then(pocitej)),
      set: (v) => { tovarna = v; },
    });
  });
}

test('one OK crosses into the engine at most 5 times, the allocations counted', async () => {
  const { kontext, stranka, chyby } = await otevri();
  await pocitejVolani(stranka);
  await znovu(stranka);
  await stranka.waitForFunction(() => document.getElementById('posledni-rok').textContent !== '');
  // The fields, and the date read (none for a year written short).
  const kCases = [
    [['15', '6', '1980'], '15.6.1980'], [['45', 'x', '1850'], '31.1.1900'], [['31', '2', '1999'], '31.2.1999'],
    [['3', '11', '92'], null],
  ];
  for (const [[den, mesic, rok], datum] of kCases) {
    await pole(stranka, 'Den').fill(den);
    await pole(stranka, 'Měsíc').fill(mesic);
    await pole(stranka, 'Rok').fill(rok);
    await stranka.evaluate(() => { window.volani = []; });
    await tlacitko(stranka, 'OK').click();
    if (datum) await pockejNaCteni(stranka, datum);
    else await stranka.locator('#zprava-rok').waitFor();
    const volani = await stranka.evaluate(() => window.volani);
    assert.ok(volani.includes('_zorvilka_cti'), `${den}.${mesic}.${rok}: ${volani}`);
    assert.ok(volani.includes('_free'), `${den}.${mesic}.${rok}: ${volani}`);
    assert.ok(volani.length <= 5, `${den}.${mesic}.${rok}: ${volani.length} calls: ${volani}`);
  }
  assert.deepEqual(chyby, []);
  await kontext.close();
});

// What the tool says of 15.6.<rok>: its reading as the page's results, or its message.
function nastroj(rok) {
  try {
    return { cteni: execFileSync(CLI, ['--lang', 'cs', '--json', '--today', DNES, `15.6.${rok}`], { encoding: 'utf8', stdio: 'pipe' }) };
  } catch (chyba) {
    return { zprava: chyba.stderr.toString().trimEnd().replace(/^.*?: .*?: „.*?“: /s, '') };
  }
}

test('the page and the tool answer the same for a year however written', async () => {
  const { kontext, stranka } = await otevri();
  const kRoky = ['7', '07', '007', '0080', '80', '92', '0', '00', '0092', '+92', ' 92', '1980'];
  for (const rok of kRoky) {
    const popis = JSON.stringify(rok);
    await znovu(stranka);
    await pole(stranka, 'Den').fill('15');
    await pole(stranka, 'Měsíc').fill('6');
    await pole(stranka, 'Rok').fill(rok);
    await tlacitko(stranka, 'OK').click();
    // A year with a sign is a field's alone: the parts of a date written whole are digits
    // (vyklad/zapis.h), so the tool is given the year's digits.
    const n = nastroj(rok.replace(/^\+/, ''));
    if (n.cteni) {
      const datum = `15.6.${Number(rok)}`;
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), popis);
    } else {
      const zprava = stranka.locator('#zprava-rok');
      await zprava.waitFor();
      assert.match(n.zprava, /^rok zadejte čtyřmi číslicemi/, popis);
      assert.equal(await zprava.textContent(), n.zprava, popis);
      assert.equal(await stranka.locator('#vysledky').isVisible(), false, popis);
    }
  }
  await kontext.close();
});
