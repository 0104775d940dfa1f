// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Seals a built site as one release: every file but the pages, their manifests, the link's
// preview and the worker (the scripts, the engine, the icons) stands in v/HASH/, HASH the first
// 12 hex digits of those files' SHA-256, so that no two releases share the address of a file
// that differs; the pages and the manifests name that folder; and the worker lists every file
// but the preview with its fingerprint (SHA-256's first 64 bits), and keeps a release only when
// each file it fetches is that file. Run by the site's build (sestav.mjs) and by the tests,
// which seal a changed copy of the site as a new release.
// Usage: node vydani.mjs SITE-DIR
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, renameSync, writeFileSync } from 'node:fs';
import { join, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

// The picture a shared link shows: for the sites that show a preview of a link, not for the page,
// so the worker does not keep it.
export const NAHLED = 'nahled.png';

// A file's fingerprint: the first 64 bits of its SHA-256, in hex (the worker compares the same).
const otisk = (data) => createHash('sha256').update(data).digest('hex').slice(0, 16);

// Every file under `slozka`, as paths from it with '/', sorted.
const soubory = (slozka) => readdirSync(slozka, { recursive: true, withFileTypes: true })
  .filter((e) => e.isFile())
  .map((e) => join(e.parentPath ?? e.path, e.name).slice(slozka.length + 1).split(sep).join('/'))
  .sort();

// Seals `site` (a folder with one v/NAME/ of shared files, NAME anything, and a worker whose
// constants VYDANI and SOUBORY are to be filled in); returns the release's cache name.
// `predpona` begins the cache's name: 'zorvilka-VERSION'.
export function zapecet(site, predpona) {
  const [stara] = readdirSync(join(site, 'v'));
  const sdilene = soubory(join(site, 'v', stara));
  const h = createHash('sha256');
  for (const f of sdilene) h.update(f).update('\0').update(readFileSync(join(site, 'v', stara, f)));
  const nova = h.digest('hex').slice(0, 12);
  if (nova !== stara) renameSync(join(site, 'v', stara), join(site, 'v', nova));
  // The pages and the manifests: the shared files at their new address.
  const vsechny = soubory(site);
  for (const f of vsechny.filter((f) => /(^|\/)(index\.html|manifest\.webmanifest)$/.test(f))) {
    const t = readFileSync(join(site, f), 'utf8');
    writeFileSync(join(site, f), t.replaceAll(`v/${stara}/`, `v/${nova}/`));
  }
  // The worker: every file but itself with its fingerprint, each page under its folder's address
  // too ('./', 'en/'); and the cache named after all of them.
  const seznam = {};
  const cely = createHash('sha256');
  for (const f of vsechny.filter((f) => f !== 'sw.js' && f !== NAHLED)) {
    const data = readFileSync(join(site, f));
    seznam[f] = otisk(data);
    cely.update(f).update('\0').update(data);
    if (f === 'index.html' || f.endsWith('/index.html')) seznam[f.slice(0, -'index.html'.length) || './'] = seznam[f];
  }
  const poradi = Object.fromEntries(Object.entries(seznam).sort(([a], [b]) => (a < b ? -1 : a > b ? 1 : 0)));
  // The worker's own code counts too, its two filled-in constants aside.
  const sw = readFileSync(join(site, 'sw.js'), 'utf8');
  cely.update('sw.js\0').update(sw.replace(/^const (VYDANI|SOUBORY) = .*;$/gm, ''));
  const cache = `${predpona}-${cely.digest('hex').slice(0, 12)}`;
  const novy = sw.replace(/^const VYDANI = .*;$/m, `const VYDANI = '${cache}';`)
    .replace(/^const SOUBORY = .*;$/m, `const SOUBORY = ${JSON.stringify(poradi)};`);
  if (novy === sw && !sw.includes(cache)) throw new Error(`${site}/sw.js: no VYDANI or SOUBORY to fill in`);
  writeFileSync(join(site, 'sw.js'), novy);
  return cache;
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site] = process.argv.slice(2);
  const sw = readFileSync(join(site, 'sw.js'), 'utf8');
  console.log(zapecet(site, sw.match(/^const VYDANI = '(zorvilka-[0-9.]+)-/m)[1]));
}
