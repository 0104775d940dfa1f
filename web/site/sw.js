// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps every file of the site in a cache named after this release, its
// files and this copy's scope, so that after one visit the page opens and reads offline. The
// build fills in the release and each file's fingerprint (web/vydani.mjs).
const VYDANI = '{{cache}}';
const SOUBORY = {{soubory}};
// Two copies of the site on one origin (/a/ and /b/) share the caches: each keeps to its own.
const SCOPE = self.registration.scope;
const CACHE = `${VYDANI} ${SCOPE}`;
// Each file's full address, and the fingerprint that this release's copy of it has.
const OTISKY = new Map(Object.entries(SOUBORY).map(([f, h]) => [new URL(f, SCOPE).href, h]));

async function otisk(odpoved) {
  const h = await crypto.subtle.digest('SHA-256', await odpoved.clone().arrayBuffer());
  return Array.from(new Uint8Array(h, 0, 8), (b) => b.toString(16).padStart(2, '0')).join('');
}

// This release's file at `adresa`, past the HTTP cache; rejects another (a host midway through
// an upload may serve one).
async function stahni(adresa) {
  const r = await fetch(new Request(adresa, { cache: 'reload' }));
  if (!r.ok || (await otisk(r)) !== OTISKY.get(adresa)) throw new Error(`${adresa}: not of ${VYDANI}`);
  return r;
}

// A release is kept only whole, or the install fails and the next load tries again.
self.addEventListener('install', (ev) => {
  ev.waitUntil((async () => {
    const odpovedi = await Promise.all([...OTISKY.keys()].map(async (a) => [a, await stahni(a)]));
    const c = await caches.open(CACHE);
    await Promise.all(odpovedi.map(([a, r]) => c.put(a, r)));
    await self.skipWaiting();
  })());
});

// A new release drops this copy's caches of the releases before it.
self.addEventListener('activate', (ev) => {
  ev.waitUntil(caches.keys()
    .then((klice) => Promise.all(klice
      .filter((k) => k.startsWith('zorvilka-') && k.endsWith(` ${SCOPE}`) && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// A language's address without its trailing slash (/en) is its folder, as static hosts redirect
// it, offline too; the browser keeps the address's #date across the redirect.
const SLOZKY = Object.keys(SOUBORY).filter((f) => f.endsWith('/') && f !== './');

// A file from the cache, checked each time: a spoilt copy is fetched again, never answered with.
async function zCache(r, adresa) {
  const c = await caches.open(CACHE);
  const ulozeno = await c.match(r, { ignoreSearch: true });
  if (!ulozeno) return fetch(r);
  const klic = `${adresa.origin}${adresa.pathname}`;
  if (!OTISKY.has(klic) || (await otisk(ulozeno)) === OTISKY.get(klic)) return ulozeno;
  await c.delete(klic);
  const novy = await stahni(klic);
  await c.put(klic, novy.clone());
  return novy;
}

self.addEventListener('fetch', (ev) => {
  const r = ev.request;
  const adresa = new URL(r.url);
  if (r.method !== 'GET' || adresa.origin !== self.location.origin) return;
  if (r.mode === 'navigate' && SLOZKY.some((f) => new URL(f, SCOPE).pathname === `${adresa.pathname}/`)) {
    ev.respondWith(Response.redirect(`${adresa.origin}${adresa.pathname}/${adresa.search}`, 301));
    return;
  }
  ev.respondWith(zCache(r, adresa));
});
