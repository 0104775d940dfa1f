// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, reading: waiting for a date, readings against zorvilka-cli,
// the fields' rule and its messages, the facts behind the signs, and links with a date.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  DNES, DNES_CAS, VYSLEDKY, cliJson, cliText, engine, url, otevri, sdilenaStranka, pole, tlacitko, vysledky, pockejNaCteni, zadej, precti, ocekavane, naDatum, zprava, zpravaPole, sledujHlaseni, znovu, vzacnost,
} from './stranka.mjs';
import { celaData, podleNastroje } from './cela-data.mjs';

describe('the page', () => {
  // One page for the tests that need nothing of their own.
  const sdilena = sdilenaStranka();
  test('waits for a date before the first reading: a hint, the fields, no results', async () => {
    const { stranka, chyby } = await sdilena();
    await stranka.getByText('Zadejte datum narození a\u00a0stiskněte OK').waitFor();
    // A first visit's fields are empty: the hint gives the ranges, nothing is read until OK.
    assert.equal(await pole(stranka, 'Den').inputValue(), '');
    assert.equal(await pole(stranka, 'Měsíc').inputValue(), '');
    assert.equal(await pole(stranka, 'Rok').inputValue(), '');
    for (const n of ['Šťastné číslo', 'Věk', 'Znamení', 'Čínský horoskop', 'V minulém životě jste...'])
      assert.equal(await stranka.getByRole('heading', { name: n }).count(), 0, n);
    for (const id of VYSLEDKY) assert.equal(await stranka.locator(`#${id}`).isVisible(), false, id);
    for (const b of ['Kopírovat výsledek', 'Sdílet', 'Uložit obrázek'])
      assert.equal(await tlacitko(stranka, b).count(), 0, b);
    assert.equal(new URL(stranka.url()).hash, '');
    // After OK the hint gives way to the reading.
    await zadej(stranka, 15, 6, 1980);
    await tlacitko(stranka, 'OK').click();
    await pockejNaCteni(stranka, '15.6.1980');
    assert.equal(await stranka.getByText('Zadejte datum narození a\u00a0stiskněte OK').isVisible(), false);
    assert.deepEqual(await vysledky(stranka), ocekavane('15.6.1980'));
    assert.deepEqual(chyby, []);
  });

  // The date read stands above the reading, in view on a phone and on a desktop, and names the
  // tab; the address names the reading on screen, and none when a date is refused.
  test('the reading says whose it is: the date in view and in the title, a link\'s with a way to one\'s own; a refusal leaves no date in the address', async () => {
    const titulek = 'Zorvilka – kým jste byli v\u00a0minulém životě, podle data narození';
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      const popis = `${viewport.width}×${viewport.height}`;
      // By OK, and by a shared link.
      for (const adresa of ['', '#3.11.1992']) {
        const { stranka } = await sdilena({ viewport, adresa });
        if (!adresa) {
          assert.equal(await stranka.title(), titulek, popis);
          await precti(stranka, '3.11.1992');
        }
        await pockejNaCteni(stranka, '3.11.1992');
        const datum = stranka.locator('#datum-cteni');
        assert.equal(await datum.textContent(), cliText('3.11.1992').split('\n')[0], popis);
        assert.ok(await datum.isVisible(), popis);
        const r = await datum.boundingBox();
        assert.ok(r.y >= 0 && r.y + r.height <= viewport.height && r.x >= 0 && r.x + r.width <= viewport.width,
          `${popis} ${adresa}: the date in view, ${JSON.stringify(r)}`);
        assert.equal(await stranka.title(), 'Zorvilka – 3.\u00a011.\u00a01992', popis);
        // A link's reading is somebody's: a way to one's own date, in view, empties the fields
        // and puts the focus in the day's; a reading by OK is one's own and has none.
        const vlastni = tlacitko(stranka, 'Vyzkoušet vlastní datum');
        assert.equal(await vlastni.isVisible(), !!adresa, `${popis} ${adresa}`);
        if (adresa) {
          const b = await vlastni.boundingBox();
          assert.ok(b.y >= 0 && b.y + b.height <= viewport.height, `${popis}: ${JSON.stringify(b)}`);
          await vlastni.click();
          for (const p of ['Den', 'Měsíc', 'Rok']) assert.equal(await pole(stranka, p).inputValue(), '', p);
          assert.equal(await stranka.evaluate(() => document.activeElement.id), 'den');
          assert.equal(await vlastni.isVisible(), false);
          await precti(stranka, '15.6.1980');
          assert.deepEqual(await vysledky(stranka), ocekavane('15.6.1980'), popis);
        }
      }
      const { stranka } = await sdilena({ viewport });
      await precti(stranka, '3.11.1992');
      // A year written short is refused: no reading, so no date in the title or the address.
      await pole(stranka, 'Rok').fill('92');
      await tlacitko(stranka, 'OK').click();
      await stranka.waitForFunction(() => document.getElementById('vysledky').hidden);
      assert.equal(new URL(stranka.url()).hash, '', popis);
      assert.equal(await stranka.title(), titulek, popis);
      for (const a of await stranka.locator('a[hreflang]').all()) assert.equal(new URL(await a.getAttribute('href'), url).hash, '');
    }
  });

  test('typed dates read as zorvilka-cli reads them, each sign captioned', async () => {
    const kCases = ['15.6.1980', '1.1.1900', '31.12.1999', '29.2.2000', '31.2.2026', '15.1.2026',
      '16.1.2025', '21.5.1955', '22.6.2011'];
    const { stranka, chyby } = await sdilena();
    for (const datum of kCases) {
      await precti(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), datum);
    }
    const nadpisy = await stranka.getByRole('heading').allTextContents();
    for (const n of ['Šťastné číslo', 'Věk', 'Znamení', 'Čínský horoskop', 'V minulém životě jste...',
      'žil(a) kolem roku', 'byl(a)', 'žil(a) na místě zvaném', 'pracoval(a) jako'])
      assert.equal(nadpisy.filter((t) => t === n).length, 1, `caption ${n}`);
    // The Chinese sign sits under its own caption, not under the zodiac's.
    assert.equal(await stranka.locator('#textcina').evaluate((e) => e.previousElementSibling.textContent),
      'Čínský horoskop');
    assert.deepEqual(chyby, []);
  });

  test('the facts behind the signs: the zodiac sign\'s dates and the Chinese year\'s span', async () => {
    // January dates before and after the Chinese new year, and the ends of the table.
    const kCases = [
      { datum: '15.1.1980', znameni: 'Kozoroh: 22.\u00a012. – 20.\u00a01.', cina: 'Koza, živel země: od 28.\u00a01.\u00a01979 do 15.\u00a02.\u00a01980' },
      { datum: '20.2.1980', znameni: 'Vodnář: 21.\u00a01. – 20.\u00a02.', cina: 'Opice, živel kov: od 16.\u00a02.\u00a01980 do 4.\u00a02.\u00a01981' },
      { datum: '15.6.1980', znameni: 'Blíženci: 21.\u00a05. – 21.\u00a06.', cina: 'Opice, živel kov: od 16.\u00a02.\u00a01980 do 4.\u00a02.\u00a01981' },
      { datum: '22.1.2023', znameni: 'Vodnář: 21.\u00a01. – 20.\u00a02.', cina: 'Králík, živel voda: od 22.\u00a01.\u00a02023 do 9.\u00a02.\u00a02024' },
      { datum: '21.1.2023', znameni: 'Vodnář: 21.\u00a01. – 20.\u00a02.', cina: 'Tygr, živel voda: od 1.\u00a02.\u00a02022 do 21.\u00a01.\u00a02023' },
      { datum: '1.1.1900', znameni: 'Kozoroh: 22.\u00a012. – 20.\u00a01.', cina: 'Kanec, živel země: do 30.\u00a01.\u00a01900' },
    ];
    const { stranka } = await sdilena();
    for (const c of kCases) {
      await precti(stranka, c.datum);
      assert.equal(await stranka.locator('#fakta-znameni').textContent(), c.znameni, c.datum);
      assert.equal(await stranka.locator('#fakta-cina').textContent(), c.cina, c.datum);
      const r = cliJson(c.datum);
      assert.ok(c.znameni.startsWith(`${r.textznameni}:`) && c.cina.startsWith(`${r.textcina},`), c.datum);
      assert.ok(await stranka.getByText(c.cina).isVisible());
    }
  });

  test('how rare the past life is: its days of 1900..2099 as a sweep of the calendar counts them', async () => {
    // Every day of the calendar (JavaScript's, not the engine's) read by the engine, its past life
    // known by what a reading shows: year, sex, place code and occupation.
    const zivot = (r) => [r.rokzivota, r.kodpohlavi, r.misto, r.textpovolani].join('|');
    const dny = new Map();
    const konec = { den: 31, mesic: 12, rok: 2099 };
    let vsech = 0;
    for (const d = new Date(Date.UTC(1900, 0, 1)); d.getUTCFullYear() < 2100; d.setUTCDate(d.getUTCDate() + 1)) {
      const z = zivot(engine.cteni({ den: d.getUTCDate(), mesic: d.getUTCMonth() + 1, rok: d.getUTCFullYear() }, konec));
      dny.set(z, (dny.get(z) ?? 0) + 1);
      ++vsech;
    }
    assert.equal(vsech, 73049);
    // The dates, and what the sweep must give for two of them.
    const kCases = [['15.6.1980', 42], ['3.11.1992', 56], ['1.1.1900'], ['29.2.2000'], ['31.12.2025'],
      ['21.5.1955'], ['31.2.2026']];
    const { stranka, chyby } = await sdilena();
    await sledujHlaseni(stranka);
    for (const [i, [datum, znamy]] of kCases.entries()) {
      await precti(stranka, datum);
      const n = dny.get(zivot(cliJson(datum))) ?? 0;
      if (znamy !== undefined) assert.equal(n, znamy, datum);
      const { n: nastroj, radek, veta } = vzacnost(datum);
      assert.equal(nastroj, n, `${datum}: the tool's count`);
      assert.equal(await stranka.locator('#vzacnost').textContent(), radek, datum);
      assert.ok(await stranka.locator('#vzacnost').isVisible(), datum);
      // Under the past life it belongs to.
      assert.equal(await stranka.locator('.minuly #vzacnost').count(), 1);
      await stranka.waitForFunction((k) => window.hlaseni.length === k, i + 1);
      assert.ok((await stranka.evaluate(() => window.hlaseni.at(-1))).endsWith(` ${veta}`), datum);
    }
    assert.deepEqual(chyby, []);
  });

  test('Enter in each field is OK', async () => {
    const { stranka } = await sdilena();
    for (const [jmeno, datum] of [['Den', '3.4.1950'], ['Měsíc', '4.5.1960'], ['Rok', '5.6.1970']]) {
      await znovu(stranka);
      await zadej(stranka, ...datum.split('.'));
      await pole(stranka, jmeno).press('Enter');
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), jmeno);
    }
  });

  test('fields are text fields with the hints a birth date needs', async () => {
    const { stranka } = await sdilena();
    const kCases = [['Den', 'bday-day'], ['Měsíc', 'bday-month'], ['Rok', 'bday-year']];
    for (const [jmeno, autocomplete] of kCases) {
      const p = pole(stranka, jmeno);
      assert.deepEqual(await p.evaluate((e) => [e.type, e.inputMode, e.autocomplete]),
        ['text', 'numeric', autocomplete], jmeno);
    }
    // The group is named by its legend, and the bounds are its hint.
    const skupina = stranka.getByRole('group', { name: 'Datum vašeho narození' });
    const hint = await skupina.evaluate((e) =>
      document.getElementById(e.getAttribute('aria-describedby')).textContent);
    assert.equal(hint, 'Den 1–31, měsíc 1–12, rok 1900–2026');
  });

  test('a field not read as typed says what it was read as, beside it and to a screen reader', async () => {
    // The field, what is typed into it (the others keep 15, 6, 1980), the browser's clock, what
    // the field shows after OK and the message beside it ('' when read as typed).
    const R = DNES_CAS;
    const kCases = [
      { pole: 'Den', text: '45', cas: R, dnes: DNES, cte: '31', zprava: 'Den 45 neexistuje, použit 31.' },
      { pole: 'Den', text: '0', cas: R, dnes: DNES, cte: '1', zprava: 'Den 0 neexistuje, použit 1.' },
      { pole: 'Den', text: '2500', cas: R, dnes: DNES, cte: '31', zprava: 'Den 2500 neexistuje, použit 31.' },
      { pole: 'Den', text: '-3', cas: R, dnes: DNES, cte: '1', zprava: 'Den -3 neexistuje, použit 1.' },
      { pole: 'Den', text: '1e3', cas: R, dnes: DNES, cte: '1', zprava: 'Den „1e3“ není celé číslo, použit 1.' },
      { pole: 'Den', text: 'abc', cas: R, dnes: DNES, cte: '1', zprava: 'Den „abc“ není celé číslo, použit 1.' },
      { pole: 'Den', text: ' 7 ', cas: R, dnes: DNES, cte: '7', zprava: '' },
      { pole: 'Měsíc', text: '0', cas: R, dnes: DNES, cte: '1', zprava: 'Měsíc 0 neexistuje, použit 1.' },
      { pole: 'Měsíc', text: '2500', cas: R, dnes: DNES, cte: '12', zprava: 'Měsíc 2500 neexistuje, použit 12.' },
      { pole: 'Měsíc', text: 'xyz', cas: R, dnes: DNES, cte: '1', zprava: 'Měsíc „xyz“ není celé číslo, použit 1.' },
      { pole: 'Rok', text: '1850', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok 1850 je mimo roky 1900 až 2026, použit 1900.' },
      { pole: 'Rok', text: '2100', cas: R, dnes: DNES, cte: '2026', zprava: 'Rok 2100 je mimo roky 1900 až 2026, použit 2026.' },
      { pole: 'Rok', text: '100', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok 100 je mimo roky 1900 až 2026, použit 1900.' },
      { pole: 'Rok', text: 'rok', cas: R, dnes: DNES, cte: '1900', zprava: 'Rok „rok“ není celé číslo, použit 1900.' },
      { pole: 'Rok', text: '9'.repeat(400), cas: R, dnes: DNES, cte: '2026', zprava: 'Rok 999999999999… je mimo roky 1900 až 2026, použit 2026.' },
      { pole: 'Rok', text: '2500', cas: new Date('2150-03-01T12:00:00+01:00'), dnes: '1.3.2150', cte: '2099', zprava: 'Rok 2500 je mimo roky 1900 až 2099, použit 2099.' },
      { pole: 'Rok', text: '2027', cas: new Date('2027-01-01T00:30:00+01:00'), dnes: '1.1.2027', cte: '2027', zprava: '' },
      { pole: 'Rok', text: '2027', cas: new Date('2026-12-31T23:30:00+01:00'), dnes: '31.12.2026', cte: '2026', zprava: 'Rok 2027 je mimo roky 1900 až 2026, použit 2026.' },
    ];
    const { stranka } = await sdilena();
    for (const c of kCases) {
      await znovu(stranka, { cas: c.cas });
      await sledujHlaseni(stranka);
      await zadej(stranka, 15, 6, 1980);
      const p = pole(stranka, c.pole);
      await p.fill('');
      // Typed key by key, as a person would; a long run pasted.
      if (c.text.length > 20) await p.fill(c.text);
      else await p.pressSequentially(c.text);
      await p.press('Enter');
      const cteni = { Den: '15', Měsíc: '6', Rok: '1980', [c.pole]: c.cte };
      const datum = `${cteni.Den}.${cteni['Měsíc']}.${cteni.Rok}`;
      await pockejNaCteni(stranka, datum);
      const popis = `${c.pole} "${c.text.slice(0, 20)}"`;
      assert.equal(await p.inputValue(), c.cte, popis);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum, c.dnes), popis);
      const zpravy = await stranka.locator('.zprava-pole:visible').allTextContents();
      const popisPole = await p.evaluate((e) => (e.getAttribute('aria-describedby') ?? '').split(' ')
        .filter(Boolean).map((id) => document.getElementById(id).textContent).join(' '));
      await stranka.waitForFunction(() => window.hlaseni.length === 1);
      const hlaseni = (await stranka.evaluate(() => window.hlaseni))[0];
      const ohlaseni = engine.ohlaseni(naDatum(datum), naDatum(c.dnes));
      if (c.zprava) {
        assert.deepEqual(zpravy, [c.zprava], popis);
        assert.equal(popisPole, c.zprava, `${popis}: the field is described by its message`);
        // What was read first, then why, then the reading.
        const { precteno, kalendar } = engine.vyklad(naDatum(datum), naDatum(c.dnes));
        assert.equal(hlaseni, [`${precteno}.`, c.zprava, kalendar, ohlaseni, vzacnost(datum, c.dnes).veta]
          .filter(Boolean).join(' '), popis);
      } else {
        assert.deepEqual(zpravy, [], popis);
        assert.equal(popisPole, '', popis);
        assert.equal(hlaseni, `${ohlaseni} ${vzacnost(datum, c.dnes).veta}`, popis);
      }
    }
  });

  // A date nobody typed is not read: an empty field says so and takes the focus, at a phone's
  // size and a desktop's; so does a link that lacks a part.
  test('OK with an empty field, or a link without a part, gives no reading but a message and the focus', async () => {
    const kCases = [
      { texty: ['', '', ''], zpravy: ['Den není vyplněn.', 'Měsíc není vyplněn.', 'Rok není vyplněn.'], fokus: 'den' },
      { texty: ['15', '', '1980'], zpravy: ['Měsíc není vyplněn.'], fokus: 'mesic' },
      { texty: ['15', '6', '  '], zpravy: ['Rok není vyplněn.'], fokus: 'rok' },
      { adresa: '#15.6', zpravy: ['Rok není vyplněn.'], fokus: 'rok' },
      { adresa: '#abc', zpravy: ['Den „abc“ není celé číslo, použit 1.', 'Měsíc není vyplněn.', 'Rok není vyplněn.'], fokus: 'mesic' },
    ];
    for (const viewport of [{ width: 360, height: 740 }, { width: 1280, height: 800 }]) {
      for (const c of kCases) {
        const popis = `${viewport.width} ${c.adresa ?? c.texty.join('|')}`;
        const { stranka, chyby } = await sdilena({ viewport, adresa: c.adresa ?? '#3.11.1992' });
        if (c.texty) {
          // Over a reading on screen: it goes, and its date leaves the address.
          await pockejNaCteni(stranka, '3.11.1992');
          for (const [i, p] of ['Den', 'Měsíc', 'Rok'].entries()) await pole(stranka, p).fill(c.texty[i]);
          await tlacitko(stranka, 'OK').click();
        }
        await stranka.locator('.zprava-pole:visible').first().waitFor();
        assert.equal(await stranka.locator('#vysledky').isVisible(), false, popis);
        assert.equal(new URL(stranka.url()).hash, '', popis);
        const zpravy = stranka.locator('.zprava-pole:visible');
        assert.deepEqual(await zpravy.allTextContents(), c.zpravy, popis);
        for (const z of await zpravy.all()) {
          const r = await z.boundingBox();
          assert.ok(r.y >= 0 && r.y + r.height <= viewport.height, `${popis}: in view ${JSON.stringify(r)}`);
        }
        assert.equal(await stranka.evaluate(() => document.activeElement.id), c.fokus, popis);
        assert.equal(await stranka.locator('#hlaseni').textContent(), c.zpravy.join(' '), popis);
        assert.deepEqual(chyby, [], popis);
      }
    }
  });

  // A whole date typed or pasted into any field is that date.
  test('a whole date pasted or typed into any field is spread over the three as that date', async () => {
    const { kontext, stranka } = await sdilena();
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    for (const text of ['15.6.1980', '15. 6. 1980', '15/6/1980', '1980-06-15']) {
      for (const [i, jmeno] of ['Den', 'Měsíc', 'Rok'].entries()) {
        await znovu(stranka);
        const p = pole(stranka, jmeno);
        // Pasted into the first field, typed into the others.
        if (i === 0) {
          await stranka.evaluate((t) => navigator.clipboard.writeText(t), text);
          await p.focus();
          await stranka.keyboard.press('ControlOrMeta+v');
        } else {
          await p.pressSequentially(text);
        }
        await p.press('Enter');
        await pockejNaCteni(stranka, '15.6.1980');
        const popis = `${text} in ${jmeno}`;
        assert.deepEqual(await Promise.all(['Den', 'Měsíc', 'Rok'].map((n) => pole(stranka, n).inputValue())),
          ['15', '6', '1980'], popis);
        assert.deepEqual(await vysledky(stranka), ocekavane('15.6.1980'), popis);
        assert.equal(await stranka.locator('.zprava-pole:visible').count(), 0, popis);
      }
    }
  });

  // The page reads a whole date as the tool does: one table (tests/support/cela_data.txt), which
  // the tool's own test runs too, each text typed into the day field and, when it writes a date,
  // given in a link of the open page; the tool is asked the same text here. A date is read, one
  // with a year written short asked for in four digits by both, any other text spread over no
  // field and refused by the tool as no date. (A link with no whole date in it is split at its
  // dots, each part read by the field rule and said so: see the link tests below.) Every answer is
  // heard, so the live region says when the page has answered.
  test('a whole date reads as the tool reads it, typed into a field or in a link: one table for both', async () => {
    const { stranka, chyby } = await sdilena();
    await sledujHlaseni(stranka);
    const hodnoty = () => Promise.all(['Den', 'Měsíc', 'Rok'].map((n) => pole(stranka, n).inputValue()));
    for (const [text, datum] of celaData()) {
      // Every character but printable ASCII as an escape, so that no space hides another.
      const popis = JSON.stringify(text).replace(/[^ -~]/g, (z) => `\\u${z.charCodeAt(0).toString(16).padStart(4, '0')}`);
      const nastroj = podleNastroje(text);
      const kratky = datum && Number(datum.split('.')[2]) < 100;
      // The text typed into the day field, the others empty; then in a link.
      for (const odkaz of datum ? [false, true] : [false]) {
        const jak = `${popis} ${odkaz ? 'in a link' : 'typed'}`;
        await stranka.evaluate(() => { window.hlaseni = []; });
        if (odkaz) {
          await stranka.evaluate((h) => {
            history.replaceState(null, '', location.pathname);
            location.hash = h;
          }, `#${encodeURIComponent(text)}`);
        } else {
          await pole(stranka, 'Den').fill(text);
          await pole(stranka, 'Měsíc').fill('');
          await pole(stranka, 'Rok').fill('');
          await tlacitko(stranka, 'OK').click();
        }
        await stranka.waitForFunction(() => window.hlaseni.length > 0);
        const cteni = await stranka.locator('#vysledky').isVisible();
        if (!datum) {
          // No whole date: nothing spread, the day's text left as typed.
          assert.equal(cteni, false, jak);
          const [den, ...ostatni] = await hodnoty();
          assert.deepEqual(ostatni, ['', ''], jak);
          assert.equal(den.trim(), text.trim(), jak);
        } else if (kratky) {
          assert.equal(cteni, false, jak);
          assert.deepEqual((await hodnoty()).map(Number), datum.split('.').map(Number), jak);
          assert.equal(await stranka.locator('#zprava-rok').textContent(), nastroj.duvod, jak);
        } else {
          assert.equal(cteni, true, jak);
          assert.equal(new URL(stranka.url()).hash, `#${datum}`, jak);
          assert.deepEqual(await hodnoty(), datum.split('.'), jak);
          assert.equal(await stranka.locator('.zprava-pole:visible').count(), 0, jak);
        }
      }
      // The tool, the same text as an argument.
      if (!datum) assert.equal(nastroj.duvod, 'datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD', popis);
      else if (kratky) assert.match(nastroj.duvod ?? '', /^rok zadejte čtyřmi číslicemi/, popis);
      else assert.equal(nastroj.datum, datum, popis);
    }
    assert.deepEqual(chyby, []);
  });

  test('a message goes once the field is read as typed', async () => {
    const { stranka } = await sdilena();
    await zadej(stranka, 45, 6, 1980);
    await tlacitko(stranka, 'OK').click();
    await zpravaPole(stranka, 'Den 45 neexistuje, použit 31.').waitFor();
    await precti(stranka, '3.4.1950');
    assert.equal(await stranka.locator('.zprava-pole:visible').count(), 0);
  });

  test('a link with a date shows its reading at once; a bad one is brought into range', async () => {
    const kCases = [
      { adresa: '#15.6.1980', datum: '15.6.1980' },
      { adresa: '#31.12.1999', datum: '31.12.1999' },
      { adresa: '#1.1.1900', datum: '1.1.1900' },
      { adresa: '#40.13.2500', datum: '31.12.2026' },
      { adresa: '#0.0.100', datum: '1.1.1900' },
      { adresa: '#%E2%80.6.1980', datum: '1.6.1980' },
      { adresa: '#15.6.1980.7', datum: '15.6.1900' },  // the year's text is "1980.7"
      { adresa: '#%2015.%206.1980', datum: '15.6.1980' },
      { adresa: `#15.6.${'9'.repeat(400)}`, datum: '15.6.2026' },
    ];
    const { stranka, chyby } = await sdilena();
    for (const { adresa, datum } of kCases) {
      await znovu(stranka, { adresa });
      await pockejNaCteni(stranka, datum);
      assert.deepEqual(await vysledky(stranka), ocekavane(datum), adresa);
      const [d, m, r] = datum.split('.');
      assert.equal(await pole(stranka, 'Den').inputValue(), d, adresa);
      assert.equal(await pole(stranka, 'Měsíc').inputValue(), m, adresa);
      assert.equal(await pole(stranka, 'Rok').inputValue(), r, adresa);
      assert.deepEqual(chyby, [], adresa);
    }
  });

  // A part beyond the year, or a right-to-left mark in a part, is the year's or the part's text
  // as typed: the first line says what was read and why, its words in their order.
  test('every part of a link not read as written has its notice, and a mark in it turns no word', async () => {
    // (the address, the field whose message it is, the text that message repeats)
    const kCases = [
      { adresa: '#15.6.1980.7', pole: 'rok', ozvena: '1980.7' },
      { adresa: '#15.6.1980.7.8', pole: 'rok', ozvena: '1980.7.8' },
      { adresa: '#15%E2%80%AE.1.1980', pole: 'den', ozvena: '15\u202e' },
      { adresa: '#15.6%E2%80%8F%E2%80%AE.1980', pole: 'mesic', ozvena: '6\u200f\u202e' },
    ];
    for (const { adresa, pole: cast, ozvena } of kCases) {
      const { kontext, stranka, chyby } = await otevri({ adresa, viewport: { width: 1280, height: 800 } });
      const zpravaCasti = stranka.locator(`#zprava-${cast}`);
      await zpravaCasti.waitFor();
      assert.ok(await stranka.locator('#precteno').isVisible(), adresa);
      const text = await zpravaCasti.textContent();
      assert.ok((await stranka.locator('#precteno-zpravy').textContent()).includes(text), adresa);
      if (ozvena) {
        assert.ok(text.includes(ozvena), `${adresa}: ${text}`);
        // Each word of the message after the repeated text stands to the right of the one
        // before it, as it is read: none is turned around by a mark in the text.
        const poradi = await zpravaCasti.evaluate((p, o) => {
          const cely = p.textContent;
          const za = cely.indexOf(o) + o.length;
          const mista = [];
          const chodec = document.createTreeWalker(p, NodeFilter.SHOW_TEXT);
          let kde = 0;
          for (let uzel = chodec.nextNode(); uzel; uzel = chodec.nextNode()) {
            for (const m of uzel.data.matchAll(/\p{L}+/gu)) {
              if (kde + m.index < za) continue;
              const r = document.createRange();
              r.setStart(uzel, m.index);
              r.setEnd(uzel, m.index + m[0].length);
              const { left, top } = r.getBoundingClientRect();
              mista.push({ slovo: m[0], left, top });
            }
            kde += uzel.data.length;
          }
          return mista;
        }, ozvena);
        assert.ok(poradi.length >= 2, `${adresa}: ${JSON.stringify(poradi)}`);
        for (let i = 1; i < poradi.length; ++i) {
          if (poradi[i].top !== poradi[i - 1].top) continue;
          assert.ok(poradi[i].left > poradi[i - 1].left, `${adresa}: ${JSON.stringify(poradi)}`);
        }
      }
      assert.deepEqual(chyby, [], adresa);
      await kontext.close();
    }
  });

  // The fields' texts cross into the engine whole: a NUL in a link is a character of its part like
  // any other that is no digit (here "x"), read and said as such, and moves no text into the
  // next field or the next date.
  test('a NUL in a link is read as the character it is, never as the end of a field', async () => {
    // What the page shows: the address, the fields, every message and each reading's date.
    const stav = (stranka) => stranka.evaluate(() => {
      const t = (id) => document.getElementById(id);
      const vidim = (el) => !!el && el.checkVisibility();
      return {
        adresa: location.hash,
        pole: ['den', 'mesic', 'rok'].map((id) => t(id).value),
        zpravy: [...document.querySelectorAll('.zprava-pole')].filter(vidim).map((p) => p.textContent),
        cteni: ['', '-2'].filter((p) => vidim(t(`vysledky${p}`))).map((p) =>
          [t(`datum-cteni${p}`).textContent, vidim(t(`precteno${p}`)) ? t(`precteno${p}`).textContent : '']),
      };
    });
    // (the link, and with the NUL in place of "x", what of it must show)
    const kCases = [
      { adresa: '#15.6%001980.7', zprava: 'Měsíc „6\u00001980“ není celé číslo, použit 1.' },
      { adresa: '#15.6.1980%001.1.2000+', zprava: 'Rok „1980\u00001.1.200…“ není celé číslo, použit 1900.' },
      { adresa: '#15.6.1980%00+3.11.1992', zprava: 'Rok „1980\u0000“ není celé číslo, použit 1900.' },
      { adresa: '#15%00.6.1980', zprava: 'Den „15\u0000“ není celé číslo, použit 1.' },
    ];
    const { stranka, chyby } = await sdilena();
    const hotovo = () => stranka.waitForFunction(() => document.querySelector('.zprava-pole:not([hidden])')
      || document.getElementById('odkaz').getAttribute('href') !== '#');
    for (const { adresa, zprava: z } of kCases) {
      await znovu(stranka, { adresa: adresa.replaceAll('%00', 'x') });
      await hotovo();
      const ocekavany = await stav(stranka);
      await znovu(stranka, { adresa });
      await hotovo();
      const nul = await stav(stranka);
      assert.ok(JSON.stringify(nul).includes(JSON.stringify(z).slice(1, -1)), `${adresa}: ${JSON.stringify(nul)}`);
      assert.deepEqual(JSON.parse(JSON.stringify(nul).replaceAll('\\u0000', 'x').replaceAll('%00', 'x')), ocekavany, adresa);
      assert.deepEqual(chyby, [], adresa);
    }
  });

  // A visitor who types a date while a link's engine is still on its way, and presses OK, gets
  // that date's reading, not the link's.
  test('an OK pressed before the engine has loaded reads the fields, not the link\'s date', async () => {
    const { kontext, stranka, chyby } = await otevri({ adresa: 'about:blank' });
    let pust;
    const dorazi = new Promise((ok) => { pust = ok; });
    await stranka.route('**/zorvilka.wasm', async (r) => {
      await dorazi;
      await r.continue();
    });
    await stranka.goto(`${url}#3.11.1992`);
    await zadej(stranka, 15, 6, 1980);
    await tlacitko(stranka, 'OK').click();
    pust();
    // The engine has read what it was asked: both readings, when both are made, are made in one go.
    await stranka.waitForFunction(() => document.getElementById('odkaz').getAttribute('href') !== '#');
    await stranka.evaluate(() => new Promise((ok) => { setTimeout(ok, 200); }));
    assert.equal(new URL(stranka.url()).hash, '#15.6.1980');
    assert.deepEqual(await Promise.all(['Den', 'Měsíc', 'Rok'].map((p) => pole(stranka, p).inputValue())), ['15', '6', '1980']);
    assert.deepEqual(await vysledky(stranka), ocekavane('15.6.1980'));
    assert.equal(await stranka.title(), 'Zorvilka – 15.\u00a06.\u00a01980');
    assert.deepEqual(chyby, []);
    await kontext.close();
  });

  test('a new date in the address of an open page is read too', async () => {
    const { stranka } = await sdilena({ adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    await stranka.evaluate(() => { location.hash = '#2.3.1984'; });
    await stranka.waitForFunction(() => document.getElementById('rok').value === '1984');
    assert.deepEqual(await vysledky(stranka), ocekavane('2.3.1984'));
  });
});
