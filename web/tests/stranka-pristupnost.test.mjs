// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium, as a screen reader and the keyboard meet it: the
// announcements, the landmarks, the credits dialog, keyboard and focus.
// The browser's clock is fixed by each test.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';

import {
  url, engine, otevri, sdilenaStranka, pole, tlacitko, axe, pockejNaCteni, precti, naDatum, DNES_DATUM, zprava, zpravaPole, sledujHlaseni, vzacnost,
} from './stranka.mjs';

describe('the page', () => {
  // One page for the tests that need nothing of their own.
  const sdilena = sdilenaStranka();
  test('every reading is announced, the same date again too, and nothing before', async () => {
    const { stranka } = await sdilena();
    await sledujHlaseni(stranka);
    const region = stranka.locator('[aria-live="polite"]');
    assert.equal(await region.count(), 1);
    assert.equal(await region.textContent(), '');
    const kCases = ['15.6.1980', '15.6.1980', '2.8.1931'];
    for (const [i, datum] of kCases.entries()) {
      await precti(stranka, datum);
      await stranka.waitForFunction((n) => window.hlaseni.length === n, i + 1);
    }
    const hlaseni = await stranka.evaluate(() => window.hlaseni);
    // The announcement is the engine's, written to be heard.
    assert.equal(hlaseni[0], 'Datum narození 15.\u00a06.\u00a01980. Šťastné číslo 3, věk 45, znamení Blíženci, ' +
      'čínský horoskop Opice. V minulém životě kolem roku 1200, muž, místo Jih Ameriky, povolání Alchymista. ' +
      'Stejný minulý život připadá na 42 ze\u00a073\u00a0049 dnů narození v\u00a0letech 1900 až 2099.');
    assert.equal(hlaseni[1], `Znovu. ${hlaseni[0]}`);
    assert.equal(hlaseni[2], `${engine.ohlaseni(naDatum('2.8.1931'), DNES_DATUM)} ${vzacnost('2.8.1931').veta}`);
  });

  test('on load a screen reader finds three landmarks, no status bar and each caption once', async () => {
    const { kontext, stranka } = await sdilena();
    await stranka.getByRole('button', { name: 'OK' }).waitFor();
    const cdp = await kontext.newCDPSession(stranka);
    const { nodes: uzly } = await cdp.send('Accessibility.getFullAXTree');
    const viditelne = uzly.filter((n) => !n.ignored);
    const role = (r) => viditelne.filter((n) => n.role?.value === r);
    const orientacni = ['banner', 'complementary', 'contentinfo', 'form', 'main', 'navigation',
      'region', 'search'];
    assert.deepEqual(viditelne.filter((n) => orientacni.includes(n.role?.value)).map((n) => n.role.value)
      .sort(), ['contentinfo', 'form', 'main']);
    for (const r of ['status', 'log', 'alert', 'timer', 'marquee'])
      assert.deepEqual(role(r), [], `no ${r} on the page`);
    // What is read: names of controls and groups, and the text inside them.
    const slova = [...viditelne.filter((n) => n.role?.value !== 'InlineTextBox').map((n) =>
      n.role?.value === 'StaticText' ? n.name?.value : ['group', 'button', 'textbox', 'heading']
        .includes(n.role?.value) ? `${n.role.value}:${n.name?.value}` : null)].filter(Boolean);
    assert.equal(slova.filter((t) => t.endsWith('Datum vašeho narození')).length, 1, slova.join(' | '));
    // Nothing that cannot be used is offered: no disabled control.
    assert.deepEqual(viditelne.filter((n) => n.properties?.some((p) => p.name === 'disabled' && p.value.value))
      .map((n) => n.name?.value), []);
    await cdp.detach();
  });

  test('the credits dialog is read when it opens; on closing, the focus is named and nothing stale is left', async () => {
    const { kontext, stranka } = await sdilena({ adresa: '#15.6.1980' });
    await kontext.grantPermissions(['clipboard-read', 'clipboard-write'], { origin: url });
    await pockejNaCteni(stranka, '15.6.1980');
    await tlacitko(stranka, 'Kopírovat výsledek').click();
    await zprava(stranka, 'Zkopírováno').waitFor();
    const odkaz = tlacitko(stranka, 'Poděkování, 2026 tým Zorvilky');
    assert.equal(await odkaz.textContent(), '© 2026 tým Zorvilky');
    const dialog = stranka.getByRole('dialog', { name: 'Zorvilka' });
    assert.equal(await dialog.isVisible(), false);
    await odkaz.click();
    await dialog.waitFor();
    const cdp = await kontext.newCDPSession(stranka);
    const { nodes: uzly } = await cdp.send('Accessibility.getFullAXTree');
    const uzel = uzly.find((n) => n.role?.value === 'dialog');
    assert.equal(uzel.description?.value, '© 2026 tým Zorvilky Technická spolupráce: vývojáři Kelmory');
    assert.deepEqual(await dialog.locator('p').allTextContents(),
      ['© 2026 tým Zorvilky', 'Technická spolupráce: vývojáři Kelmory']);
    assert.equal(await stranka.locator('[aria-live]').textContent(), '', 'no stale message');
    assert.equal(await stranka.locator('#zprava').textContent(), '');
    await stranka.keyboard.press('Escape');
    await dialog.waitFor({ state: 'hidden' });
    assert.ok(await odkaz.evaluate((e) => e === document.activeElement));
    assert.equal(await stranka.locator('[aria-live]').textContent(), '');
    await stranka.keyboard.press('Enter');
    await dialog.waitFor();
    await stranka.keyboard.press('Enter');  // the dialog's OK has the focus
    await dialog.waitFor({ state: 'hidden' });
    assert.ok(await odkaz.evaluate((e) => e === document.activeElement));
    await cdp.detach();
  });

  test('the keyboard reaches every control in order, and the focus is always visible', async () => {
    const { stranka } = await sdilena({ adresa: '#15.6.1980' });
    await pockejNaCteni(stranka, '15.6.1980');
    const poradi = [];
    for (let i = 0; i < 11; ++i) {
      await stranka.keyboard.press('Tab');
      poradi.push(await stranka.evaluate(() => {
        const e = document.activeElement;
        const s = getComputedStyle(e);
        return { id: e.id, obrys: s.outlineStyle !== 'none' && parseFloat(s.outlineWidth) >= 2 };
      }));
    }
    assert.deepEqual(poradi.map((p) => p.id),
      ['den', 'mesic', 'rok', 'ok', 'vlastni-datum', 'odkaz', 'kopirovat', 'sdilet', 'obrazek', 'pridat-datum', 'podekovani']);
    for (const p of poradi) assert.ok(p.obrys, `focus visible on #${p.id}`);
  });

  for (const schema of ['light', 'dark']) {
    test(`the ${schema} scheme passes axe-core before and after a reading, with a message, the dialog open`, async () => {
      // axe-core comes in as an inline script, which the page's own policy forbids.
      const { kontext, stranka } = await otevri({ colorScheme: schema, bypassCSP: true });
      await stranka.getByRole('button', { name: 'OK' }).waitFor();
      const audit = async (kdy) => assert.deepEqual(await axe(stranka), [], kdy);
      await audit('before a reading');
      await precti(stranka, '31.12.1999');
      await audit('after a reading');
      await pole(stranka, 'Den').fill('45');
      await pole(stranka, 'Den').press('Enter');
      await zpravaPole(stranka, 'Den 45 neexistuje, použit 31.').waitFor();
      await audit('with a message');
      await tlacitko(stranka, 'Poděkování, 2026 tým Zorvilky').click();
      await stranka.getByRole('dialog').waitFor();
      await audit('the dialog open');
      await kontext.close();
    });
  }
});
