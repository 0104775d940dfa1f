// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium in every language, / for Czech and /CODE/ for each of
// po/LINGUAS, against the tool in the same language.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { describe, test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { CLI, ENGINE } from '../prohlizec.mjs';
import {
  DNES, VYSLEDKY, url, otevri, sdilenaStranka, pole, tlacitko, vysledky, axe, pockejNaCteni, zprava, zpravaPole, sledujHlaseni, prectiV,
} from './stranka.mjs';

// The page in every language, / and /CODE/, against the tool in the same language. The words a
// user meets are written out here, so that a text lost from a language's table shows.
const JAZYKY_STRANKY = [
  {
    nabidka: null, locale: 'cs-CZ',
    jazyk: 'cs', cesta: '', pole: ['Den', 'Měsíc', 'Rok'], vyzva: 'Zadejte datum narození a\u00a0stiskněte OK',
    zprava: 'Den 45 neexistuje, použit 31.', kopirovat: 'Kopírovat výsledek', zkopirovano: 'Zkopírováno',
    znovu: 'Znovu. Zkopírováno', datum: 'Datum vašeho narození', nazev: 'Česky',
    titulek: 'Zorvilka – kým jste byli v\u00a0minulém životě, podle data narození',
    podekovani: 'Poděkování, 2026 tým Zorvilky', cina: 'Opice, živel kov: od 16.\u00a02.\u00a01980 do 4.\u00a02.\u00a01981',
    akce: ['Kopírovat výsledek', 'Sdílet', 'Uložit obrázek', 'Přidat druhé datum'], ulozeno: 'Obrázek uložen',
    sdileji: 'Obě data sdílejí čínský horoskop Opice.', znacka: 'společné',
  },
  {
    nabidka: 'Zorvilka is also available in English.', zavrit: 'Close', locale: 'en-GB',
    jazyk: 'en', cesta: 'en/', pole: ['Day', 'Month', 'Year'], vyzva: 'Enter your date of birth and press OK',
    zprava: 'Day 45 does not exist; using 31.', kopirovat: 'Copy result', zkopirovano: 'Copied',
    znovu: 'Again. Copied', datum: 'Your date of birth', nazev: 'English',
    titulek: 'Zorvilka – who you were in a past life, from your date of birth',
    podekovani: 'Credits, 2026 the Zorvilka team',
    cina: 'Metal Monkey: from 16\u00a0February\u00a01980 to 4\u00a0February\u00a01981',
    akce: ['Copy result', 'Share', 'Save picture', 'Add a second date'], ulozeno: 'Picture saved',
    sdileji: 'Both dates share the Chinese sign Monkey.', znacka: 'shared',
  },
  {
    nabidka: 'Zorvilka je aj po slovensky.', zavrit: 'Zavrieť', locale: 'sk-SK',
    jazyk: 'sk', cesta: 'sk/', pole: ['Deň', 'Mesiac', 'Rok'], vyzva: 'Zadajte dátum narodenia a\u00a0stlačte OK',
    zprava: 'Deň 45 neexistuje, použije sa 31.', kopirovat: 'Kopírovať výsledok', zkopirovano: 'Skopírované',
    znovu: 'Znova. Skopírované', datum: 'Dátum vášho narodenia', nazev: 'Slovensky',
    titulek: 'Zorvilka – kým ste boli v\u00a0minulom živote, podľa dátumu narodenia',
    podekovani: 'Poďakovanie, 2026 tím Zorvilky', cina: 'Opica, živel kov: od 16.\u00a02.\u00a01980 do 4.\u00a02.\u00a01981',
    akce: ['Kopírovať výsledok', 'Zdieľať', 'Uložiť obrázok', 'Pridať druhý dátum'], ulozeno: 'Obrázok bol uložený',
    sdileji: 'Oba dátumy zdieľajú čínsky horoskop Opica.', znacka: 'spoločné',
  },
  {
    nabidka: 'Zorvilka доступна й українською.', zavrit: 'Закрити', locale: 'uk-UA',
    jazyk: 'uk', cesta: 'uk/', pole: ['День', 'Місяць', 'Рік'], vyzva: 'Введіть дату народження й натисніть OK',
    zprava: 'День 45 не існує, використано 31.', kopirovat: 'Копіювати результат', zkopirovano: 'Скопійовано',
    znovu: 'Ще раз. Скопійовано', datum: 'Ваша дата народження', nazev: 'Українська',
    titulek: 'Zorvilka – ким ви були в минулому житті, за датою народження',
    podekovani: 'Подяки, 2026 команда Zorvilka', cina: 'Мавпа, стихія метал: від 16\u00a0лютого\u00a01980 до 4\u00a0лютого\u00a01981',
    akce: ['Копіювати результат', 'Поділитися', 'Зберегти зображення', 'Додати другу дату'], ulozeno: 'Зображення збережено',
    sdileji: 'Спільне для обох дат\u00a0— китайський гороскоп Мавпа.', znacka: 'спільне',
  },
];

// A browser set to another of the site's languages is offered its page at the site's top, in
// its words, on one visit; its own page, and a Czech browser, are offered nothing.
test('the Czech page offers a browser in another language its page, once, in its words', async () => {
  for (const j of JAZYKY_STRANKY) {
    const { kontext, stranka, chyby } = await otevri({ locale: j.locale, adresa: '#3.11.1992' });
    await pockejNaCteni(stranka, '3.11.1992');
    const nabidky = stranka.locator('.nabidka:visible');
    if (!j.nabidka) {
      assert.equal(await nabidky.count(), 0, j.jazyk);
      await kontext.close();
      continue;
    }
    const odkaz = stranka.getByRole('link', { name: j.nabidka, exact: true });
    assert.ok(await odkaz.isVisible(), j.jazyk);
    assert.equal(await nabidky.count(), 1, j.jazyk);
    assert.equal(await nabidky.getAttribute('lang'), j.jazyk);
    // The offer opens the same reading in its language.
    assert.equal(await odkaz.getAttribute('href'), `${url}${j.cesta}#3.11.1992`);
    // Nothing under it is covered: the page's foot stands above it when scrolled to the end.
    await stranka.evaluate(() => window.scrollTo(0, document.body.scrollHeight));
    const pata = await stranka.locator('footer').boundingBox();
    const lista = await nabidky.boundingBox();
    assert.ok(pata.y + pata.height <= lista.y, `${j.jazyk}: ${JSON.stringify([pata, lista])}`);
    await stranka.getByRole('button', { name: j.zavrit, exact: true }).click();
    assert.equal(await nabidky.count(), 0, j.jazyk);
    assert.equal(await stranka.evaluate(() => document.activeElement.id), 'den');
    // Offered once: not on the next visit, nor on the language's own page.
    for (const adresa of ['', j.cesta]) {
      await stranka.goto(url + adresa);
      await stranka.locator('#den').waitFor();
      assert.equal(await stranka.locator('.nabidka:visible').count(), 0, `${j.jazyk} ${adresa}`);
    }
    assert.deepEqual(chyby, [], j.jazyk);
    await kontext.close();
  }
});

describe('the page in each language', () => {
  for (const j of JAZYKY_STRANKY) {
    // One page for each language's tests, and one for its audits, which see past the policy.
    const jazykova = sdilenaStranka();
    const proAudit = sdilenaStranka({ bypassCSP: true });
    const cli = (args) => execFileSync(CLI, ['--lang', j.jazyk, '--today', DNES, ...args], { encoding: 'utf8' });

    test(`${j.jazyk}: waits with its hint, then reads a date typed by keyboard as zorvilka-cli --lang ${j.jazyk}`, async () => {
      const { kontext, stranka, chyby } = await jazykova({ adresa: j.cesta });
      await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
      await sledujHlaseni(stranka);
      await stranka.getByText(j.vyzva, { exact: true }).waitFor();
      assert.equal(await stranka.locator('html').getAttribute('lang'), j.jazyk);
      assert.equal(await stranka.title(), j.titulek);
      await stranka.getByRole('group', { name: j.datum }).waitFor();
      // Only the keyboard: into the day field, a date, Enter.
      await pole(stranka, j.pole[0]).focus();
      for (const [i, cast] of ['15', '6', '1980'].entries()) {
        await stranka.keyboard.press('ControlOrMeta+a');
        await stranka.keyboard.type(cast);
        if (i < 2) await stranka.keyboard.press('Tab');
      }
      await stranka.keyboard.press('Enter');
      await pockejNaCteni(stranka, '15.6.1980');
      const r = JSON.parse(cli(['--json', '15.6.1980']));
      assert.deepEqual(await vysledky(stranka), Object.fromEntries(VYSLEDKY.map((k) => [k, String(r[k])])));
      assert.equal(await stranka.locator('#fakta-cina').textContent(), j.cina);
      // What is copied is the tool's text in the same language; a second copy says so.
      for (let i = 0; i < 2; ++i) await tlacitko(stranka, j.kopirovat).click();
      await stranka.waitForFunction(() => window.hlaseni.length === 3);
      assert.equal(await stranka.evaluate(() => navigator.clipboard.readText()),
        `${cli(['15.6.1980'])}${url}${j.cesta}#15.6.1980`);
      const hlaseni = await stranka.evaluate(() => window.hlaseni);
      assert.deepEqual(hlaseni.slice(1), [j.zkopirovano, j.znovu]);
      assert.ok(hlaseni[0].includes(r.textpovolani), hlaseni[0]);
      assert.deepEqual(chyby, []);
    });

    test(`${j.jazyk}: two dates side by side, what they share in its words, and its link to another language keeps both`, async () => {
      const { stranka, chyby } = await jazykova({ adresa: `${j.cesta}#3.11.1992+15.6.1980` });
      await stranka.waitForFunction(() => document.getElementById('odkaz')?.getAttribute('href') === '#3.11.1992+15.6.1980');
      for (const [p, d] of [['', '3.11.1992'], ['-2', '15.6.1980']]) {
        const r = JSON.parse(cli(['--json', d]));
        for (const k of VYSLEDKY) assert.equal(await stranka.locator(`#${k}${p}`).textContent(), String(r[k]), `${k}${p}`);
      }
      assert.equal(await stranka.locator('#spolecne').textContent(), j.sdileji);
      assert.deepEqual(await stranka.locator('.znacka').allTextContents(), [j.znacka, j.znacka]);
      const jiny = JAZYKY_STRANKY.find((d) => d !== j);
      assert.equal(new URL(await stranka.getByRole('link', { name: jiny.nazev, exact: true }).getAttribute('href'), url).hash,
        '#3.11.1992+15.6.1980');
      assert.deepEqual(chyby, []);
    });

    test(`${j.jazyk}: a field not read as typed says so in its language`, async () => {
      const { stranka } = await jazykova({ adresa: j.cesta });
      await pole(stranka, j.pole[0]).fill('45');
      await pole(stranka, j.pole[1]).fill('6');
      await pole(stranka, j.pole[2]).fill('1980');
      await pole(stranka, j.pole[2]).press('Enter');
      await zpravaPole(stranka, j.zprava).waitFor();
      assert.equal(await pole(stranka, j.pole[0]).inputValue(), '31');
    });

    test(`${j.jazyk}: links to the other languages open the same reading; alternates name them all`, async () => {
      const { stranka } = await jazykova({ adresa: `${j.cesta}#29.2.2000` });
      await pockejNaCteni(stranka, '29.2.2000');
      const alternativy = await stranka.locator('link[rel="alternate"]').evaluateAll((l) =>
        l.map((e) => [e.hreflang, e.href]));
      assert.deepEqual(alternativy, JAZYKY_STRANKY.map((d) => [d.jazyk, `${url}${d.cesta}`]));
      const ostatni = JAZYKY_STRANKY.filter((d) => d !== j);
      const odkazy = stranka.getByRole('contentinfo').getByRole('link');
      assert.deepEqual(await odkazy.evaluateAll((a) => a.map((e) => [e.textContent, e.lang, e.hreflang])),
        ostatni.map((d) => [d.nazev, d.jazyk, d.jazyk]));
      for (const d of ostatni) assert.ok(await stranka.getByRole('link', { name: d.nazev, exact: true }).isVisible());
      await stranka.getByRole('link', { name: ostatni[0].nazev, exact: true }).click();
      await stranka.waitForURL(`${url}${ostatni[0].cesta}#29.2.2000`);
      await pockejNaCteni(stranka, '29.2.2000');
      assert.equal(await stranka.locator('html').getAttribute('lang'), ostatni[0].jazyk);
      const r = JSON.parse(execFileSync(CLI, ['--lang', ostatni[0].jazyk, '--json', '--today', DNES, '29.2.2000'],
        { encoding: 'utf8' }));
      assert.equal(await stranka.locator('#textznameni').textContent(), r.textznameni);
    });

    test(`${j.jazyk}: the picture shows the reading as the page does; print leaves the language's buttons out`, async () => {
      const adresa = `${url}${j.cesta}#15.6.1980`;
      const { stranka, chyby } = await jazykova({ adresa: `${j.cesta}#15.6.1980` });
      await pockejNaCteni(stranka, '15.6.1980');
      // Every text drawn on the picture's canvas, in order.
      await stranka.evaluate(() => {
        window.napsano = [];
        const fillText = CanvasRenderingContext2D.prototype.fillText;
        CanvasRenderingContext2D.prototype.fillText = function (text, ...zbytek) {
          window.napsano.push(text);
          return fillText.call(this, text, ...zbytek);
        };
      });
      const [stazeni] = await Promise.all([stranka.waitForEvent('download'),
        tlacitko(stranka, j.akce[2]).click()]);
      assert.equal(stazeni.suggestedFilename(), 'zorvilka-15-6-1980.png');
      await zprava(stranka, j.ulozeno).waitFor();
      const r = JSON.parse(cli(['--json', '15.6.1980']));
      const popisky = await stranka.locator('.vysledky h2:not(.minuly > h2), .vysledky h3').allTextContents();
      const minuly = await stranka.locator('.minuly > h2').textContent();
      const hodnoty = VYSLEDKY.map((k) => String(r[k]));
      // The tool's text: the date first, how rare the past life is last.
      const text = cli(['15.6.1980']).trimEnd().split('\n');
      assert.deepEqual(await stranka.evaluate(() => window.napsano), [
        'Zorvilka', text[0],
        ...hodnoty.slice(0, 4).flatMap((h, i) => [popisky[i], h]),
        minuly, ...hodnoty.slice(4).flatMap((h, i) => [popisky[4 + i], h]),
        text.at(-1), adresa,
      ]);
      await stranka.emulateMedia({ media: 'print' });
      for (const b of ['OK', ...j.akce, j.podekovani])
        assert.equal(await tlacitko(stranka, b).isVisible(), false, b);
      assert.ok(await stranka.getByRole('link', { name: adresa }).isVisible());
      assert.deepEqual(chyby, []);
    });

    test(`${j.jazyk}: the manifest and the description are the language's`, async () => {
      const { stranka } = await jazykova({ adresa: j.cesta });
      const manifest = await stranka.evaluate(() =>
        fetch(document.querySelector('link[rel="manifest"]').href).then((r) => r.json()));
      assert.equal(manifest.lang, j.jazyk);
      const popis = (await nactiModul(ENGINE, j.jazyk)).popisky().kPopisProgramu;
      assert.equal(manifest.description, popis);
      assert.equal(await stranka.locator('meta[name="description"]').getAttribute('content'), popis);
    });

    test(`${j.jazyk}: axe-core finds nothing before and after a reading, with a message, the dialog open`, async () => {
      const { stranka } = await proAudit({ adresa: j.cesta });
      await stranka.getByRole('button', { name: 'OK' }).waitFor();
      const audit = async (kdy) => assert.deepEqual(await axe(stranka), [], kdy);
      await audit('before a reading');
      await prectiV(stranka, j, '31.12.1999');
      await audit('after a reading');
      await pole(stranka, j.pole[0]).fill('45');
      await pole(stranka, j.pole[0]).press('Enter');
      await zpravaPole(stranka, j.zprava).waitFor();
      await audit('with a message');
      await tlacitko(stranka, j.podekovani).click();
      await stranka.getByRole('dialog').waitFor();
      await audit('the dialog open');
    });
  }
});
