// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps every file of the site in a cache named after this release, its
// files and this copy's scope, so that after one visit the page opens and reads offline. The
// site's build fills in the release and the list of files.
const VYDANI = '{{cache}}';
const SOUBORY = {{soubory}};
// Two copies of the site on one origin (/a/ and /b/) share the caches: each keeps to its own.
const SCOPE = self.registration.scope;
const CACHE = `${VYDANI} ${SCOPE}`;

// Every file from the server itself: a file from the browser's HTTP cache may be an older
// release's, which this release's cache would then keep.
self.addEventListener('install', (ev) => {
  ev.waitUntil(caches.open(CACHE)
    .then((c) => c.addAll(SOUBORY.map((f) => new Request(f, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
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
const SLOZKY = SOUBORY.filter((f) => f.endsWith('/') && f !== './');

self.addEventListener('fetch', (ev) => {
  const r = ev.request;
  const adresa = new URL(r.url);
  if (r.method !== 'GET' || adresa.origin !== self.location.origin) return;
  if (r.mode === 'navigate' && SLOZKY.some((f) => new URL(f, SCOPE).pathname === `${adresa.pathname}/`)) {
    ev.respondWith(Response.redirect(`${adresa.origin}${adresa.pathname}/${adresa.search}`, 301));
    return;
  }
  ev.respondWith(caches.open(CACHE)
    .then((c) => c.match(r, { ignoreSearch: true }))
    .then((ulozeno) => ulozeno ?? fetch(r)));
});
