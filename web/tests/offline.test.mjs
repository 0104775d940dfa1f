// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The page installed and offline, in headless Chromium with its service worker: installable and
// reading with the network cut after one visit; a new release served as ordinary static hosting
// serves it (with a max-age) arriving two loads later, online and offline; and two copies of the
// site on one origin both staying usable offline.
// Served by the local server (serve.mjs), or with ZORVILKA_HOSTITEL=nginx or apache by Debian's
// nginx or Apache with the hosting note's settings (tests/hostitele.mjs): there the tests run on
// which a host's answers bear (a first visit and offline, every language's folder, new releases
// taken whole, whatever the order of their upload), under the note's Cache-Control in place of
// the local server's max-age; the rest is the browser's and the local server's alone.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { nactiModul } from '../modul.mjs';
import { CLI, ENGINE, SITE, spustProhlizec } from '../prohlizec.mjs';
import { zapecet } from '../vydani.mjs';
import { HOSTITEL, serviruj, servirujKopiiWebu } from './hostitele.mjs';

const DNES_CAS = new Date('2026-01-15T12:00:00+01:00');
// The languages besides Czech, each in a folder of the site's top.
const DALSI_JAZYKY = (await nactiModul(ENGINE)).jazyky.filter((j) => j !== 'cs');

let prohlizec;
before(async () => {
  prohlizec = await spustProhlizec();
});
after(async () => {
  await prohlizec?.close();
});

async function kontext() {
  const k = await prohlizec.newContext({ locale: 'cs-CZ', timezoneId: 'Europe/Prague' });
  const stranka = await k.newPage();
  await stranka.clock.setFixedTime(DNES_CAS);
  return { kontext: k, stranka };
}

// Waits until a service worker controls the page.
const ovladana = (stranka) => stranka.evaluate(async () => {
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((ok) => navigator.serviceWorker.addEventListener('controllerchange', ok));
  return caches.keys();
});

// The site served, visited once at its top until its worker controls the page, and the network
// cut: `telo` gets the site's address, the context and the page, then all is taken down.
async function poNavsteveBezSite(telo) {
  const { close: zavri, url } = await servirujKopiiWebu();
  const { kontext: k, stranka } = await kontext();
  try {
    await stranka.goto(url);
    await ovladana(stranka);
    await k.setOffline(true);
    await telo(url, k, stranka);
  } finally {
    await k.close();
    await zavri();
  }
}

// Reads `datum` through the page's own form and returns the lucky number shown, against the tool.
async function ctiAOver(stranka, datum) {
  const [den, mesic, rok] = datum.split('.');
  await stranka.getByRole('textbox', { name: 'Den', exact: true }).fill(den);
  await stranka.getByRole('textbox', { name: 'Měsíc', exact: true }).fill(mesic);
  await stranka.getByRole('textbox', { name: 'Rok', exact: true }).fill(rok);
  await stranka.getByRole('button', { name: 'OK', exact: true }).click();
  await stranka.waitForFunction((h) => location.hash === h, `#${datum}`);
  const r = JSON.parse(execFileSync(CLI, ['--lang', 'cs', '--json', '--today', '15.1.2026', datum], { encoding: 'utf8' }));
  assert.equal(await stranka.locator('#textpovolani').textContent(), r.textpovolani, datum);
}

// The built site as release `n`, in a folder of its own: its script marks the page with the
// release, and the copy is sealed anew as the site's build seals a release (its shared files'
// folder and its worker's list follow the change); its worker's cache name ends in -rN.
function pripravVydani(n, { zmen = () => {} } = {}) {
  const cil = mkdtempSync(join(tmpdir(), `zorvilka-r${n}-`));
  cpSync(SITE, cil, { recursive: true });
  const v = join(cil, 'v', readdirSync(join(cil, 'v'))[0]);
  writeFileSync(join(v, 'app.js'), `${readFileSync(join(v, 'app.js'), 'utf8')}
document.documentElement.dataset.vydani = '${n}';\n`);
  zmen(v);
  // Each page marked with its release too: a page of one release running another's scripts
  // shows two marks that differ.
  for (const j of ['', ...DALSI_JAZYKY]) {
    const stranka = join(cil, j, 'index.html');
    writeFileSync(stranka, readFileSync(stranka, 'utf8').replace('<html ', `<html data-stranka="${n}" `));
  }
  const cache = zapecet(cil, 'zorvilka-0');
  const sw = readFileSync(join(cil, 'sw.js'), 'utf8');
  writeFileSync(join(cil, 'sw.js'), sw.replace(`const VYDANI = '${cache}';`, `const VYDANI = '${cache}-r${n}';`));
  // Every file with its release's time, as unpacking a release's archive gives them: nginx and
  // Apache tell a file changed by its time and size, and two releases' pages are of one size.
  const cas = Date.UTC(2026, 0, 1) / 1000 + n * 3600;
  for (const e of readdirSync(cil, { recursive: true, withFileTypes: true }))
    utimesSync(join(e.parentPath ?? e.path, e.name), cas, cas);
  return cil;
}
// Files of a release (`co`: a folder or a file) uploaded over whatever is at `kam`, keeping
// their time.
const nahraj = (co, kam) => cpSync(co, kam, { recursive: true, preserveTimestamps: true });
// Release `n` published into `cil` over whatever is there, as an upload does: the older
// releases' shared folders stay beside the new one.
function vydani(cil, n, volby) {
  const slozka = pripravVydani(n, volby);
  nahraj(slozka, cil);
  rmSync(slozka, { recursive: true });
}
// The release whose page is open and the release whose scripts run in it (undefined while they
// have not run).
const obeVydani = (stranka) => stranka.evaluate(async () => {
  await new Promise((ok) => setTimeout(ok, 0));
  const { stranka: s, vydani: v } = document.documentElement.dataset;
  return { stranka: s, skripty: v };
});
// Asks for a new worker and waits for what becomes of it: 'activated', 'redundant' (its install
// failed), or 'none' (no new worker); `vydani` is the number of the release expected. A new
// worker is announced by 'updatefound', which may come after update() has settled: it is waited
// for a while, and asked for once more, before no new worker is taken for an answer.
const aktualizace = (stranka, vydani) => stranka.evaluate(async (n) => {
  const reg = await navigator.serviceWorker.getRegistration();
  const nalezen = new Promise((ok) => reg.addEventListener('updatefound', () => ok(reg.installing), { once: true }));
  let w = null;
  for (let pokus = 0; pokus < 2 && !w; ++pokus) {
    const zadny = reg.update().catch(() => {}).then(() => new Promise((ok) => { setTimeout(() => ok(null), 1500); }));
    w = await Promise.race([nalezen, zadny]);
  }
  if (!w) {
    // The page's own update() at its last load may have found release `n` first and made it the
    // active worker already; its cache tells.
    const klice = await caches.keys();
    return reg.active && klice.some((k) => k.split(' ')[0].endsWith(`-r${n}`)) ? 'activated' : 'none';
  }
  return new Promise((ok) => {
    const hotovo = () => { if (w.state === 'activated' || w.state === 'redundant') ok(w.state); };
    w.addEventListener('statechange', hotovo);
    hotovo();
  });
}, vydani);
const beziVydani = (stranka) => stranka.evaluate(async () => {
  await new Promise((ok) => setTimeout(ok, 0));
  return document.documentElement.dataset.vydani;
});

// A test of the browser's part or of the local server's alone: run with the local server only.
const mistni = (jmeno, telo) =>
  test(jmeno, { skip: HOSTITEL !== 'node' && 'the same on every host: run with the local server' }, telo);

test('installable, and after one visit the page opens and reads with the network cut', async () => {
  const { close: zavri, url } = await servirujKopiiWebu();
  const { kontext: k, stranka } = await kontext();
  try {
    await stranka.goto(url);
    const cache = await ovladana(stranka);
    assert.equal(cache.length, 1);
    assert.match(cache[0], new RegExp(`^zorvilka-\\d+\\.\\d+\\.\\d+-[0-9a-f]{12} ${url}$`));
    // Installable: the browser finds the manifest sound and nothing in the way but the test's
    // own private window.
    const cdp = await k.newCDPSession(stranka);
    assert.deepEqual((await cdp.send('Page.getAppManifest')).errors, []);
    const prekazky = (await cdp.send('Page.getInstallabilityErrors')).installabilityErrors
      .map((e) => e.errorId).filter((id) => id !== 'in-incognito');
    assert.deepEqual(prekazky, []);
    await k.setOffline(true);
    await stranka.goto(`${url}#2.3.1984`);
    await stranka.reload();
    await stranka.waitForFunction(() => location.hash === '#2.3.1984' && document.getElementById('vek').textContent);
    await ctiAOver(stranka, '29.2.1960');
    // Two dates side by side too.
    await stranka.goto(`${url}#3.11.1992+15.6.1980`);
    await stranka.waitForFunction(() => location.hash === '#3.11.1992+15.6.1980'
      && document.getElementById('vek-2')?.textContent && !document.getElementById('spolecne').hidden);
  } finally {
    await k.close();
    await zavri();
  }
});

// One worker at the top keeps every language: a visit to one page is enough for all of them.
test('after a visit to the Czech page, every other language\'s page opens and reads offline, installable too', () =>
  poNavsteveBezSite(async (url, k, stranka) => {
    for (const jazyk of DALSI_JAZYKY) {
      await stranka.goto(`${url}${jazyk}/#2.3.1984`);
      await stranka.waitForFunction(() => location.hash === '#2.3.1984' && document.getElementById('vek').textContent);
      assert.equal(await stranka.locator('html').getAttribute('lang'), jazyk);
      const r = JSON.parse(execFileSync(CLI, ['--lang', jazyk, '--json', '--today', '15.1.2026', '2.3.1984'],
        { encoding: 'utf8' }));
      assert.equal(await stranka.locator('#textpovolani').textContent(), r.textpovolani, jazyk);
      const cdp = await k.newCDPSession(stranka);
      const { errors, url: manifest } = await cdp.send('Page.getAppManifest');
      assert.deepEqual(errors, [], jazyk);
      assert.equal(manifest, `${url}${jazyk}/manifest.webmanifest`);
    }
  }));

// A site served as a static host serves it (the local server with a max-age for every file,
// nginx and Apache with the note's Cache-Control), whose first release runs in a page
// that its worker controls: `telo` gets the site's folder, the context and the page, then all is
// taken down.
async function sPrvnimVydanim(telo) {
  const koren = mkdtempSync(join(tmpdir(), 'zorvilka-vydani-'));
  const { close: zavri, url } = await serviruj(koren, { cacheControl: 'public, max-age=600' });
  const { kontext: k, stranka } = await kontext();
  try {
    vydani(koren, 1);
    await stranka.goto(url);
    await ovladana(stranka);
    await stranka.reload();
    assert.equal(await beziVydani(stranka), '1');
    await telo(koren, k, stranka);
  } finally {
    await k.close();
    await zavri();
    rmSync(koren, { recursive: true });
  }
}

test('a new release served with a max-age runs two loads later, online and offline', () =>
  sPrvnimVydanim(async (koren, k, stranka) => {
    vydani(koren, 2);
    await stranka.reload();
    // The browser finds the new worker on this load and installs it while the page runs.
    for (let i = 0; ; ++i) {
      const klice = await stranka.evaluate(() => caches.keys());
      if (klice.length === 1 && klice[0].split(' ')[0].endsWith('-r2')) break;
      assert.ok(i < 200, `no new release's cache alone: ${klice}`);
      await stranka.waitForTimeout(100);
    }
    await stranka.reload();
    assert.equal(await beziVydani(stranka), '2', 'the second load runs the new release');
    await ctiAOver(stranka, '15.6.1980');
    await k.setOffline(true);
    await stranka.reload();
    assert.equal(await beziVydani(stranka), '2', 'offline too');
    await ctiAOver(stranka, '2.3.1984');
  }));

// Release after release, each published while a page is open: the first load after it finds the
// new worker at once (the page asks for an update on every load, past the HTTP cache), and the
// second load runs it, every time. The new worker is given a few seconds after the first load,
// as a user's next visit would, not waited for without end.
test('the second load after a release runs it, release after release', () =>
  sPrvnimVydanim(async (koren, k, stranka) => {
    for (let n = 2; n <= 6; ++n) {
      vydani(koren, n);
      await stranka.reload();
      assert.equal(await beziVydani(stranka), String(n - 1), `release ${n}: the first load runs the one before`);
      // The new release's worker takes over within 5 s of this load: it has activated once its
      // release's cache is the only one left (made at its install, the older ones dropped at its
      // activation, after the page's controller has already changed).
      const prevzal = await stranka.evaluate(async (r) => {
        for (const konec = performance.now() + 5000; performance.now() < konec;) {
          const klice = await caches.keys();
          if (klice.length && klice.every((c) => c.split(' ')[0].endsWith(r))) return true;
          await new Promise((ok) => setTimeout(ok, 50));
        }
        return false;
      }, `-r${n}`);
      assert.ok(prevzal, `release ${n}: no update found on the first load after it`);
      await stranka.reload();
      assert.equal(await beziVydani(stranka), String(n), `release ${n}: the second load runs it`);
    }
    await ctiAOver(stranka, '15.6.1980');
  }));

// A host midway through an upload serves some files of the new release and some of the old, in
// either order; a page runs one release's page and scripts, the old until the new is whole,
// with its worker or without one, and every later load too.
test('a host serving a mix of two releases midway through an upload never has a page run a mix', () =>
  sPrvnimVydanim(async (koren, k, stranka) => {
    const novy = pripravVydani(2);
    const bezWorkeru = await prohlizec.newContext({ serviceWorkers: 'block' });
    const bez = await bezWorkeru.newPage();
    try {
      const url = stranka.url().replace(/#.*/, '');
      await bez.goto(url);
      assert.deepEqual(await obeVydani(bez), { stranka: '1', skripty: '1' });
      const kopiruj = (...casti) => {
        for (const c of casti) nahraj(join(novy, c), join(koren, c));
      };
      // (what has been uploaded so far, and whether the release is then whole)
      for (const [nahrano, whole] of [
        // the worker, the pages and their manifests first
        [() => kopiruj(...readdirSync(novy).filter((f) => f !== 'v')), false],
        [() => kopiruj('v'), true],  // then the shared files
      ]) {
        nahrano();
        const stav = await aktualizace(stranka, 2);
        assert.equal(stav, whole ? 'activated' : 'redundant', 'a worker is kept when its release is whole');
        for (let i = 0; i < 2; ++i) {
          await stranka.reload();
          const v = await obeVydani(stranka);
          assert.equal(v.stranka, v.skripty, `a mix with the worker: ${JSON.stringify(v)}`);
          assert.equal(v.skripty, whole ? '2' : '1', `load ${i}`);
          await bez.reload();
          const b = await obeVydani(bez);
          // Without a worker a page whose release is not yet all there does not run at all.
          if (whole) assert.deepEqual(b, { stranka: '2', skripty: '2' }, 'without a worker');
          else assert.ok(b.stranka === b.skripty || b.skripty === undefined, `a mix without a worker: ${JSON.stringify(b)}`);
        }
      }
      await k.setOffline(true);
      await stranka.reload();
      assert.deepEqual(await obeVydani(stranka), { stranka: '2', skripty: '2' });
      await ctiAOver(stranka, '15.6.1980');
    } finally {
      await bezWorkeru.close();
      rmSync(novy, { recursive: true });
    }
  }));

// The other order: the shared files and the worker first, the pages last.
test('a new worker is not kept while the pages are still the old release\'s', () =>
  sPrvnimVydanim(async (koren, k, stranka) => {
    const novy = pripravVydani(2);
    try {
      nahraj(join(novy, 'v'), join(koren, 'v'));
      nahraj(join(novy, 'sw.js'), join(koren, 'sw.js'));
      assert.equal(await aktualizace(stranka, 2), 'redundant');
      await stranka.reload();
      assert.deepEqual(await obeVydani(stranka), { stranka: '1', skripty: '1' });
      nahraj(novy, koren);
      assert.equal(await aktualizace(stranka, 2), 'activated');
      await stranka.reload();
      assert.deepEqual(await obeVydani(stranka), { stranka: '2', skripty: '2' });
    } finally {
      rmSync(novy, { recursive: true });
    }
  }));

// A file spoilt in the worker's cache (a disk error, an interrupted write) is never answered
// with: the next load online fetches it again and reads, and the cache holds the right file again.
mistni('a spoilt file in the worker\'s cache heals on the next load online', () =>
  poNavsteveBezSite(async (url, k, stranka) => {
    await k.setOffline(false);
    for (const soubor of ['zorvilka.wasm', 'app.js', 'zorvilka.js']) {
      const adresa = await stranka.evaluate(async (f) => {
        const a = [...document.querySelectorAll('script[src], link[href]')]
          .map((e) => e.src || e.href).find((h) => h.endsWith(`/${f}`));
        const c = await caches.open((await caches.keys())[0]);
        await c.put(a, new Response('spoilt', { headers: { 'Content-Type': 'text/javascript' } }));
        return a;
      }, soubor);
      await stranka.goto(`${url}#2.3.1984`);
      await stranka.reload();
      await stranka.waitForFunction(() => document.getElementById('vek').textContent);
      const delka = await stranka.evaluate(async (a) => {
        const c = await caches.open((await caches.keys())[0]);
        return (await (await c.match(a)).arrayBuffer()).byteLength;
      }, adresa);
      assert.equal(delka, readFileSync(join(SITE, new URL(adresa).pathname)).length, soubor);
    }
    await k.setOffline(true);
    await stranka.reload();
    await ctiAOver(stranka, '15.6.1980');
  }));

// The same spoilt file where the network cannot give the right one again (offline, or a host
// serving a broken copy; the worker refuses either alike): after its one reload the page says so
// plainly, in view and in the live region, and OK says it again instead of doing nothing.
mistni('a spoilt engine that cannot be fetched again is said plainly, in every language', async () => {
  const koren = mkdtempSync(join(tmpdir(), 'zorvilka-web-'));
  cpSync(SITE, koren, { recursive: true });
  const { close: zavri, url } = await serviruj(koren);
  const { kontext: k, stranka } = await kontext();
  try {
    for (const jazyk of ['cs', ...DALSI_JAZYKY]) {
      const cesta = jazyk === 'cs' ? '' : `${jazyk}/`;
      await stranka.goto(`${url}${cesta}`);
      await ovladana(stranka);
      const wasm = await stranka.evaluate(async () => {
        const a = document.querySelector('link[href$="/zorvilka.wasm"]').href;
        const c = await caches.open((await caches.keys())[0]);
        await c.put(a, new Response('spoilt', { headers: { 'Content-Type': 'application/wasm' } }));
        sessionStorage.clear();
        return new URL(a).pathname;
      });
      const dobry = readFileSync(join(koren, wasm));
      writeFileSync(join(koren, wasm), 'spoilt');
      try {
        await stranka.goto('about:blank');
        await stranka.goto(`${url}${cesta}#2.3.1984`);
        const text = (await nactiModul(ENGINE, jazyk)).popisky().nenacteno;
        const zprava = stranka.locator('#nenacteno');
        await zprava.waitFor();
        assert.equal(await zprava.textContent(), text, jazyk);
        assert.ok(await zprava.isVisible(), `${jazyk}: in view`);
        assert.equal(await stranka.locator('[aria-live]').textContent(), text, jazyk);
        assert.equal(await stranka.locator('#vek').textContent(), '', `${jazyk}: no reading`);
        // OK says it again.
        await stranka.evaluate(() => {
          document.getElementById('nenacteno').hidden = true;
          document.querySelector('[aria-live]').textContent = '';
        });
        await stranka.getByRole('button', { name: 'OK' }).click();
        await zprava.waitFor();
        assert.equal(await stranka.locator('[aria-live]').textContent(), text, jazyk);
      } finally {
        writeFileSync(join(koren, wasm), dobry);
      }
    }
  } finally {
    await k.close();
    await zavri();
    rmSync(koren, { recursive: true });
  }
});

// Without a worker: an engine spoilt on its way is fetched again, and the page reads.
mistni('an engine that fails to load is fetched again and the page reads', async () => {
  const { close: zavri, url } = await servirujKopiiWebu();
  const k = await prohlizec.newContext({ serviceWorkers: 'block' });
  try {
    const stranka = await k.newPage();
    // Spoilt for as long as the first load lasts.
    let nacteni = 0;
    stranka.on('request', (r) => { if (r.isNavigationRequest() && r.frame() === stranka.mainFrame()) ++nacteni; });
    await stranka.route('**/zorvilka.wasm', (r) => (nacteni <= 1
      ? r.fulfill({ body: 'spoilt', contentType: 'application/wasm' }) : r.continue()));
    await stranka.goto(`${url}#2.3.1984`);
    await stranka.waitForFunction(() => document.getElementById('vek').textContent);
    assert.equal(nacteni, 2, 'loaded again once');
  } finally {
    await k.close();
    await zavri();
  }
});

mistni('two copies of the site on one origin each keep their own cache and work offline', async () => {
  const koren = mkdtempSync(join(tmpdir(), 'zorvilka-kopie-'));
  const { close: zavri, url } = await serviruj(koren);
  const { kontext: k, stranka } = await kontext();
  try {
    vydani(join(koren, 'a'), 1);
    vydani(join(koren, 'b'), 2);
    for (const kopie of ['a', 'b']) {
      await stranka.goto(`${url}${kopie}/`);
      await ovladana(stranka);
    }
    const klice = await stranka.evaluate(() => caches.keys());
    assert.equal(klice.length, 2, JSON.stringify(klice));
    await k.setOffline(true);
    for (const [kopie, n] of [['a', '1'], ['b', '2'], ['a', '1']]) {
      await stranka.goto(`${url}${kopie}/`);
      assert.equal(await beziVydani(stranka), n, kopie);
      await ctiAOver(stranka, '15.6.1980');
    }
  } finally {
    await k.close();
    await zavri();
    rmSync(koren, { recursive: true });
  }
});

// The four hostile cases of a first contact.
mistni('offline, every language opens without its trailing slash and reads the date in the address', () =>
  poNavsteveBezSite(async (url, k, stranka) => {
    for (const jazyk of DALSI_JAZYKY) {
      await stranka.goto(`${url}${jazyk}#15.6.1980`);
      await stranka.waitForFunction(() => document.getElementById('odkaz')?.getAttribute('href') === '#15.6.1980');
      assert.equal(stranka.url(), `${url}${jazyk}/#15.6.1980`);
      assert.equal(await stranka.evaluate(() => document.documentElement.lang), jazyk);
    }
  }));

mistni('the local server redirects /en to /en/, as static hosts do, keeping the query', async () => {
  const { close: zavri, url } = await servirujKopiiWebu();
  try {
    for (const [cesta, cil] of [['en', '/en/'], ['sk?x=1', '/sk/?x=1']]) {
      const r = await fetch(`${url}${cesta}`, { redirect: 'manual' });
      assert.equal(r.status, 301, cesta);
      assert.equal(r.headers.get('location'), cil, cesta);
    }
    assert.equal((await fetch(`${url}en/`, { redirect: 'manual' })).status, 200);
  } finally {
    await zavri();
  }
});

mistni('language links carry the date in the address before the engine has loaded', async () => {
  const { close: zavri, url } = await servirujKopiiWebu();
  const { kontext: k, stranka } = await kontext();
  try {
    // The engine arrives 3 s late.
    await stranka.route('**/zorvilka.wasm', async (r) => {
      await new Promise((ok) => setTimeout(ok, 3000));
      await r.continue();
    });
    await stranka.goto(`${url}en/#3.11.1992`);
    await stranka.getByRole('link', { name: 'Česky' }).click();
    await stranka.waitForURL(/#3\.11\.1992$/, { timeout: 2500 });
    assert.equal(stranka.url(), `${url}#3.11.1992`);
  } finally {
    await k.close();
    await zavri();
  }
});

mistni('an open page runs one release to the end when a new release takes over', async () => {
  const slozka = mkdtempSync(join(tmpdir(), 'zorvilka-vydani-'));
  vydani(slozka, 1);
  const { close: zavri, url } = await serviruj(slozka);
  const { kontext: k, stranka } = await kontext();
  try {
    await stranka.goto(url);
    await ovladana(stranka);
    await stranka.reload();
    await stranka.waitForFunction(() => document.getElementById('posledni-rok').textContent === '2026');
    assert.equal(await beziVydani(stranka), '1');
    // Release 2 is published, and its worker takes over the open page.
    rmSync(slozka, { recursive: true });
    vydani(slozka, 2, {
      zmen: (v) => writeFileSync(join(v, 'app.js'), 'throw new Error("release 2 in a release 1 page");\n'),
    });
    const nacteno = [];
    stranka.on('request', (r) => nacteno.push(new URL(r.url()).pathname));
    await stranka.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // Release 2's worker active, release 1's cache gone.
    await stranka.waitForFunction(async () => {
      const klice = await caches.keys();
      return klice.some((k) => k.includes('-r2 ')) && !klice.some((k) => k.includes('-r1 '));
    });
    await stranka.getByRole('textbox', { name: 'Den', exact: true }).fill('3');
    await stranka.getByRole('textbox', { name: 'Měsíc', exact: true }).fill('11');
    await stranka.getByRole('textbox', { name: 'Rok', exact: true }).fill('1992');
    await stranka.getByRole('button', { name: 'OK', exact: true }).click();
    await stranka.waitForFunction(() => location.hash === '#3.11.1992');
    const stazeno = stranka.waitForEvent('download');
    await stranka.getByRole('button', { name: 'Uložit obrázek', exact: true }).click();
    assert.match((await stazeno).suggestedFilename(), /^zorvilka-3-11-1992\.png$/);
    assert.deepEqual(nacteno.filter((c) => c.endsWith('.js') || c.endsWith('.wasm')), []);
  } finally {
    await k.close();
    await zavri();
    rmSync(slozka, { recursive: true, force: true });
  }
});
