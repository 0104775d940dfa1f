// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The WebAssembly engine against the native one: every accepted date 1900..2099 (day 1..31 in
// every month) read by the module in Node and by zorvilka-cli --json with the same today, line
// for line, as text and as objects compared key by key, and by zorvilka-cli as text, whose last
// line of each reading (how rare its past life is) is the page's; in each language the page
// speaks.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { CLI, ENGINE } from '../prohlizec.mjs';

const JAZYKY = (await nactiModul(ENGINE)).jazyky;

// A today in the last year the tables cover, so that every year is accepted, in mid-year, so
// that the age is a year lower for half of the birthdays.
const DNES = { den: 15, mesic: 6, rok: 2099 };

for (const jazyk of JAZYKY) {
  test(`every date 1900..2099 reads the same in WebAssembly as in zorvilka-cli --json --lang ${jazyk}`, async () => {
    const m = await nactiModul(ENGINE, jazyk);
    const data = [];
    for (let rok = m.prvniRok; rok <= m.nejvyssiRok; ++rok)
      for (let mesic = 1; mesic <= 12; ++mesic)
        for (let den = 1; den <= 31; ++den) data.push([den, mesic, rok]);
    assert.equal(data.length, 74400);

    const cli = execFileSync(CLI, ['--lang', jazyk, '--json', '--today', `${DNES.den}.${DNES.mesic}.${DNES.rok}`], {
      input: data.map((d) => d.join('.')).join('\n') + '\n',
      maxBuffer: 64 << 20,
      encoding: 'utf8',
    }).split('\n');
    assert.equal(cli.pop(), '', 'the tool ends its last line');
    assert.equal(cli.length, data.length);
    // The same dates as text: readings apart by an empty line, each ending in its newline.
    const texty = execFileSync(CLI, ['--lang', jazyk, '--today', `${DNES.den}.${DNES.mesic}.${DNES.rok}`], {
      input: data.map((d) => d.join('.')).join('\n') + '\n',
      maxBuffer: 256 << 20,
      encoding: 'utf8',
      stdio: ['pipe', 'pipe', 'ignore'],
    }).slice(0, -1).split('\n\n');
    assert.equal(texty.length, data.length);

    const rozdily = [];
    data.forEach(([den, mesic, rok], i) => {
      const v = m.vyklad({ den, mesic, rok }, DNES);
      const web = v.json;
      const a = JSON.parse(web);
      const b = JSON.parse(cli[i]);
      const klice = Object.keys(b);
      const radek = texty[i].slice(texty[i].lastIndexOf('\n') + 1);
      const stejne = web === cli[i] && Object.keys(a).join() === klice.join() &&
        klice.every((k) => a[k] === b[k]) && klice.includes('vzacnost') &&
        radek === v.vzacnost && radek.split(/\D+/).includes(String(b.vzacnost));
      if (!stejne && rozdily.push(`${den}.${mesic}.${rok}\n  web ${web} ${v.vzacnost}\n  cli ${cli[i]} ${radek}`) >= 5) {
        throw new Error(`more than 5 dates differ:\n${rozdily.join('\n')}`);
      }
    });
    assert.deepEqual(rozdily, []);
  });

  // Dates the engine refuses get the reason, the same as the tool gives, and no reading.
  test(`the module refuses what the tool refuses, with the same reason, in ${jazyk}`, async () => {
    const m = await nactiModul(ENGINE, jazyk);
    const dnes = { den: 15, mesic: 1, rok: 2026 };
    const kCases = [[0, 6, 1980], [32, 6, 1980], [15, 0, 1980], [15, 13, 1980], [15, 6, 1899],
      [15, 6, 2027], [0, 0, 0]];
    for (const [den, mesic, rok] of kCases) {
      const web = JSON.parse(m.cteniJson({ den, mesic, rok }, dnes));
      let zprava = '';
      try {
        execFileSync(CLI, ['--lang', jazyk, '--today', '15.1.2026'], { input: `${den}.${mesic}.${rok}\n`, stdio: 'pipe' });
      } catch (chyba) {
        zprava = chyba.stderr.toString();
      }
      assert.ok(web.chyba, `${den}.${mesic}.${rok} refused`);
      assert.ok(zprava.trimEnd().endsWith(`: ${web.chyba}`), `${zprava} ends with ${web.chyba}`);
    }
    assert.equal(m.posledniRok(2026), 2026);
    assert.equal(m.posledniRok(2150), m.nejvyssiRok);
    assert.equal(m.posledniRok(1800), m.prvniRok);
  });

  // The copied text is the tool's plain output, in the same language.
  test(`a reading as text is what zorvilka-cli --lang ${jazyk} prints`, async () => {
    const m = await nactiModul(ENGINE, jazyk);
    const dnes = { den: 15, mesic: 1, rok: 2026 };
    for (const datum of ['15.6.1980', '29.2.2000', '31.12.1999', '1.1.1900']) {
      const [den, mesic, rok] = datum.split('.').map(Number);
      const cli = execFileSync(CLI, ['--lang', jazyk, '--today', '15.1.2026', datum], { encoding: 'utf8' });
      assert.equal(m.text({ den, mesic, rok }, dnes), cli, datum);
    }
  });
}
