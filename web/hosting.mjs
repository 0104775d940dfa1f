// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How a static host serves the site, in one place: the content type of each kind of file the site
// holds, the Cache-Control of each part of a release and the headers every answer carries; and,
// made from them, the settings for nginx and Apache that the hosting note (HOSTING.txt) prints.
// The tests run those very settings, read back from the note, with Debian's nginx and Apache
// (tests/hosting.test.mjs, tests/hostitele.mjs); the local server (serve.mjs) takes its content
// types from here too.
// Usage: node hosting.mjs SITE-DIR TEMPLATE VERSION OUT   writes the note of a built site
import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pathToFileURL } from 'node:url';

// Each kind of file of the site by its extension: its content type, whether it is text in UTF-8,
// and what nginx's own list of types (its mime.types, which the note's block takes in) says of
// it where that differs: `nginx: false` where the list lacks it (the block adds it), or the type
// it gives, where a browser takes that as well.
export const DRUHY = {
  html: { typ: 'text/html', utf8: true },
  css: { typ: 'text/css', utf8: true },
  // A script, the service worker among them: any JavaScript type is one to a browser.
  js: { typ: 'text/javascript', utf8: true, nginx: 'application/javascript' },
  // Compiled as it streams in only under its own type.
  wasm: { typ: 'application/wasm' },
  webmanifest: { typ: 'application/manifest+json', utf8: true, nginx: false },
  png: { typ: 'image/png' },
  svg: { typ: 'image/svg+xml' },
};

// The content type of a file by its name as `server` ('nginx', 'apache', or the local server)
// sends it with the note's settings; undefined for a kind the site does not hold.
export function typSouboru(jmeno, server) {
  const druh = DRUHY[/\.([^./]+)$/.exec(jmeno)?.[1]];
  if (!druh) return undefined;
  const typ = (server === 'nginx' && druh.nginx) || druh.typ;
  return druh.utf8 ? `${typ}; charset=utf-8` : typ;
}

// Cache-Control by an address's path, the first pattern that matches it (a regular expression
// that JavaScript, nginx and Apache read alike); a path that none matches gets none.
export const CACHE = [
  // A release's shared files: their folder's name changes with them.
  { vzor: '/v/[0-9a-f]+/', hodnota: 'public, max-age=31536000, immutable' },
  // What names a release (the pages, a folder's address, the manifests and the worker): asked
  // for anew on every load.
  { vzor: '(/|\\.html|/sw\\.js|\\.webmanifest)$', hodnota: 'no-cache' },
];

export const cacheControl = (cesta) => CACHE.find(({ vzor }) => new RegExp(vzor).test(cesta))?.hodnota;

// The headers every answer carries, error pages too: the page's own policy (`csp`, as its
// <meta> has it) with what a <meta> cannot say.
export const hlavicky = (csp) => [
  ['Content-Security-Policy', `${csp}; frame-ancestors 'none'`],
  ['X-Content-Type-Options', 'nosniff'],
  ['Referrer-Policy', 'no-referrer'],
];

// The policy of a built site's pages: one for every language, or an error.
export function politika(site) {
  const stranky = ['index.html', ...readdirSync(site, { withFileTypes: true })
    .filter((e) => e.isDirectory() && e.name !== 'v').map((e) => `${e.name}/index.html`)];
  const politiky = new Set(stranky.map((s) => {
    const m = readFileSync(join(site, s), 'utf8').match(/http-equiv="Content-Security-Policy" content="([^"]+)"/);
    if (!m) throw new Error(`${s}: no policy`);
    return m[1];
  }));
  if (politiky.size !== 1) throw new Error(`the pages' policies differ: ${[...politiky].join(' | ')}`);
  return [...politiky][0];
}

const uvozovky = (t) => (/[\s;"']/.test(t) ? `"${t}"` : t);

// The lines of nginx's server block for a site in `koren`.
export function nginx(csp, koren) {
  const pridane = Object.entries(DRUHY).filter(([, d]) => d.nginx === false);
  const utf8 = new Set(Object.values(DRUHY).filter((d) => d.utf8 && d.typ !== 'text/html')
    .flatMap((d) => [d.typ, ...(d.nginx ? [d.nginx] : [])]));
  const vsem = hlavicky(csp).map(([h, v]) => `add_header ${h} ${uvozovky(v)} always;`);
  return [
    `root ${koren};`,
    '# A types block here would take the place of every type the server has, so',
    '# nginx\'s own list comes first, and then what it lacks.',
    'include mime.types;',
    'types {',
    ...pridane.map(([pripona, d]) => `    ${d.typ} ${pripona};`),
    '}',
    'charset utf-8;',
    `charset_types ${[...utf8].join(' ')};`,
    ...vsem,
    '# A location with an add_header of its own drops the server\'s: they come again.',
    ...CACHE.flatMap(({ vzor, hodnota }) => [
      `location ~ ${vzor} {`,
      `    add_header Cache-Control ${uvozovky(hodnota)};`,
      ...vsem.map((r) => `    ${r}`),
      '}',
    ]),
  ].join('\n');
}

// Apache's <Directory> block for a site in `koren`: the lines inside it but the first may stand
// in the site's .htaccess instead (apacheHtaccess).
export function apache(csp, koren) {
  const druhy = Object.entries(DRUHY);
  // Set in reverse, as a later Header set replaces an earlier one: the first pattern wins, as
  // in nginx's locations and in cacheControl().
  const cache = [...CACHE].reverse().map(({ vzor, hodnota }) =>
    `Header set Cache-Control ${uvozovky(hodnota)} "expr=%{REQUEST_URI} =~ m#${vzor}#"`);
  return [
    `<Directory "${koren}">`,
    ...[
      'Require all granted',
      ...druhy.map(([pripona, d]) => `AddType ${d.typ} .${pripona}`),
      `AddCharset utf-8 ${druhy.filter(([, d]) => d.utf8).map(([p]) => `.${p}`).join(' ')}`,
      ...hlavicky(csp).map(([h, v]) => `Header always set ${h} ${uvozovky(v)}`),
      ...cache,
    ].map((r) => `    ${r}`),
    '</Directory>',
  ].join('\n');
}

// The .htaccess that the note offers instead of the <Directory> block: its lines but the first.
export const apacheHtaccess = (blok) => `${blok.split('\n').slice(2, -1).map((r) => r.slice(4)).join('\n')}\n`;

// The settings block that follows the note's paragraph beginning with `nazev` ("nginx",
// "Apache"): its lines indented by four spaces, as the note prints them.
export function blok(poznamka, nazev) {
  const radky = poznamka.split('\n');
  const zacatek = radky.findIndex((r) => r.startsWith(nazev));
  if (zacatek < 0) throw new Error(`the hosting note has no paragraph on ${nazev}`);
  let i = radky.findIndex((r, j) => j > zacatek && r.startsWith('    '));
  const nastaveni = [];
  for (; i >= 0 && i < radky.length && (radky[i].startsWith('    ') || radky[i] === ''); ++i) nastaveni.push(radky[i].slice(4));
  while (nastaveni.at(-1) === '') nastaveni.pop();
  return nastaveni.join('\n');
}

// Where the note's settings put the site; the tests put theirs elsewhere.
export const KOREN = '/srv/zorvilka';

// The note of the site built in `site`, from the template.
export function poznamka(site, sablona, verze) {
  const csp = politika(site);
  const jazyky = readdirSync(site, { withFileTypes: true })
    .filter((e) => e.isDirectory() && e.name !== 'v').map((e) => `${e.name}/`).sort();
  const odsad = (t) => t.split('\n').map((r) => (r ? `    ${r}` : r)).join('\n');
  const hodnoty = {
    VERZE: verze,
    JAZYKY: jazyky.join(', '),
    CSP: csp,
    KOREN,
    TYPY: Object.keys(DRUHY).map((p) => {
      const [typ, vNginx] = [typSouboru(`.${p}`), typSouboru(`.${p}`, 'nginx')];
      return `      .${p.padEnd(13)}${typ}${vNginx !== typ ? ` (nginx: ${vNginx})` : ''}`;
    }).join('\n'),
    NGINX: odsad(nginx(csp, KOREN)),
    APACHE: odsad(apache(csp, KOREN)),
  };
  return sablona.replace(/@([A-Z0-9]+)@/g, (cely, klic) => {
    if (!(klic in hodnoty)) throw new Error(`HOSTING.txt: nothing to fill in for ${cely}`);
    return hodnoty[klic];
  });
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [site, sablona, verze, ven] = process.argv.slice(2);
  if (!ven) {
    console.error('usage: node hosting.mjs SITE-DIR TEMPLATE VERSION OUT');
    process.exit(2);
  }
  writeFileSync(ven, poznamka(site, readFileSync(sablona, 'utf8'), verze));
}
