// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The service worker: keeps every file of the site in a cache named after this release and its
// files, so that after one visit the page opens and reads offline. The site's build fills in
// the cache's name and the list of files.
const CACHE = '{{cache}}';
const SOUBORY = {{soubory}};

self.addEventListener('install', (ev) => {
  ev.waitUntil(caches.open(CACHE).then((c) => c.addAll(SOUBORY)).then(() => self.skipWaiting()));
});

// A new release drops the caches of the ones before it.
self.addEventListener('activate', (ev) => {
  ev.waitUntil(caches.keys()
    .then((klice) => Promise.all(klice
      .filter((k) => k.startsWith('zorvilka-') && k !== CACHE)
      .map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (ev) => {
  const r = ev.request;
  if (r.method !== 'GET' || new URL(r.url).origin !== self.location.origin) return;
  ev.respondWith(caches.open(CACHE)
    .then((c) => c.match(r, { ignoreSearch: true }))
    .then((ulozeno) => ulozeno ?? fetch(r)));
});
