// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A small static file server for trying the site and for its tests: serves one folder on
// 127.0.0.1 with the content types a browser needs (application/wasm, the manifest's), those
// that the hosting note asks for (hosting.mjs), and, when asked, gzipped as static hosts serve
// text and the engine.
// Usage: node web/serve.mjs FOLDER [PORT]   (PORT also from $PORT; 8080 by default)
import { createReadStream } from 'node:fs';
import { readFile, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { extname, join, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { gzipSync } from 'node:zlib';

import { typSouboru } from './hosting.mjs';

// Starts serving `slozka`; resolves to the server and its address once it listens. Port 0
// picks a free port. `cacheControl` is sent with every file: the tests serve a release as
// ordinary static hosting does, with a max-age. With `gzip`, every file but the pictures goes
// gzipped at level 9 to a browser that accepts it.
export function serve(slozka, port = 0, host = '127.0.0.1', { cacheControl = 'no-cache', gzip = false } = {}) {
  const koren = resolve(slozka);
  const server = createServer(async (req, res) => {
    let cesta;
    try {
      cesta = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    let soubor = join(koren, cesta);
    if (soubor !== koren && !soubor.startsWith(koren + sep)) {
      res.writeHead(403).end();
      return;
    }
    try {
      if ((await stat(soubor)).isDirectory()) {
        // A folder without its trailing slash (/en) is redirected to it (/en/), as static hosts
        // do: relative addresses in its page (the manifest) then resolve inside it.
        // The target is the address as it came, escapes kept, and always a path of this site:
        // its decoded form ("//example.com/../en") would name another host.
        if (!cesta.endsWith('/')) {
          const { pathname, search } = new URL(req.url, 'http://x');
          const vlastni = `/${pathname.replace(/^[/\\]+/, '')}`;
          res.writeHead(301, { Location: `${vlastni}/${search}` }).end();
          return;
        }
        soubor = join(soubor, 'index.html');
      }
      const info = await stat(soubor);
      const hlavicky = {
        'Content-Type': typSouboru(soubor) ?? 'application/octet-stream',
        'Content-Length': info.size,
        'Cache-Control': cacheControl,
      };
      if (gzip && extname(soubor) !== '.png') hlavicky.Vary = 'Accept-Encoding';
      if (hlavicky.Vary && /\bgzip\b/.test(req.headers['accept-encoding'] ?? '')) {
        const data = gzipSync(await readFile(soubor), { level: 9 });
        res.writeHead(200, { ...hlavicky, 'Content-Encoding': 'gzip', 'Content-Length': data.length });
        res.end(req.method === 'HEAD' ? undefined : data);
        return;
      }
      res.writeHead(200, hlavicky);
      if (req.method === 'HEAD') res.end();
      // A file removed between its stat and its reading (a release being copied in) ends the
      // answer cut short rather than the server.
      else createReadStream(soubor).on('error', () => res.destroy()).pipe(res);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('404\n');
    }
  });
  return new Promise((ok, chyba) => {
    server.once('error', chyba);
    server.listen(port, host, () => {
      const { port: p } = server.address();
      ok({ server, url: `http://${host}:${p}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [slozka, port] = process.argv.slice(2);
  if (!slozka) {
    console.error('usage: node serve.mjs FOLDER [PORT]');
    process.exit(2);
  }
  const { url } = await serve(slozka, Number(port ?? process.env.PORT ?? 8080));
  console.log(`Zorvilka: ${url}  (Ctrl+C ends)`);
}
