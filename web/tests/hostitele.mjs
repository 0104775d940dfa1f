// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A folder served by the local server (serve.mjs) or by Debian's nginx or Apache with the hosting
// note's own settings, read back from the note that the site's build wrote (HOSTING.txt beside
// site/). Each server is started here as the user the tests run as, on a free port of 127.0.0.1,
// with a configuration, a pid file, logs and temporary files of its own in a temporary folder,
// removed when it stops; nothing of the system's is changed, and a service the system runs is
// neither needed nor met. Around the note's lines stand Debian's defaults: nginx's http block (its
// /etc/nginx/nginx.conf), and Apache's modules for static files, its types and its <Directory />,
// which allows nothing. Run as root, the servers serve as nobody, as they would as a service.
import { spawn } from 'node:child_process';
import { chmodSync, cpSync, mkdtempSync, readFileSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';

import { KOREN, apacheHtaccess, blok } from '../hosting.mjs';
import { SITE } from '../prohlizec.mjs';
import { serve } from '../serve.mjs';

// Which server: 'node' (the local one), 'nginx' or 'apache'.
export const HOSTITEL = process.env.ZORVILKA_HOSTITEL ?? 'node';
if (!['node', 'nginx', 'apache'].includes(HOSTITEL)) throw new Error(`ZORVILKA_HOSTITEL=${HOSTITEL}: node, nginx or apache`);
// The hosting note of the site tested.
export const POZNAMKA = process.env.ZORVILKA_HOSTING ?? join(dirname(SITE), 'HOSTING.txt');

const ROOT = process.getuid?.() === 0;

const volnyPort = () => new Promise((ok, chyba) => {
  const s = createServer();
  s.once('error', chyba);
  s.listen(0, '127.0.0.1', () => {
    const { port } = s.address();
    s.close(() => ok(port));
  });
});

// nginx with the note's lines in a server block, inside Debian's http block.
function nginx(prac, port, koren, poznamka) {
  // The note's `include mime.types` names the list beside the configuration, as on Debian.
  rmSync(join(prac, 'mime.types'), { force: true });
  symlinkSync('/etc/nginx/mime.types', join(prac, 'mime.types'));
  const temp = ['client_body', 'proxy', 'fastcgi', 'uwsgi', 'scgi']
    .map((t) => `    ${t}_temp_path ${prac}/${t};`);
  writeFileSync(join(prac, 'nginx.conf'), `${ROOT ? 'user nobody nogroup;\n' : ''}daemon off;
worker_processes 1;
pid ${prac}/nginx.pid;
error_log ${prac}/error.log;
events { worker_connections 64; }
http {
    # Debian's http block (/etc/nginx/nginx.conf)
    sendfile on;
    tcp_nopush on;
    types_hash_max_size 2048;
    include /etc/nginx/mime.types;
    default_type application/octet-stream;
    gzip on;
    access_log ${prac}/access.log;
${temp.join('\n')}
    server {
        listen 127.0.0.1:${port};
${blok(poznamka, 'nginx').replaceAll(KOREN, koren).replace(/^(?=.)/gm, '        ')}
    }
}
`);
  return ['nginx', ['-e', `${prac}/error.log`, '-p', `${prac}/`, '-c', `${prac}/nginx.conf`]];
}

const MODULY = '/usr/lib/apache2/modules';
// Apache with the note's <Directory> block in a virtual host, or (htaccess) with its lines in the
// site's .htaccess, allowed there as the note says.
function apache(prac, port, koren, poznamka, { htaccess = false } = {}) {
  const nastaveni = blok(poznamka, 'Apache').replaceAll(KOREN, koren);
  let adresar = nastaveni;
  if (htaccess) {
    writeFileSync(join(koren, '.htaccess'), apacheHtaccess(nastaveni));
    adresar = `<Directory "${koren}">\n    AllowOverride FileInfo\n    Require all granted\n</Directory>`;
  }
  const moduly = ['mpm_event', 'authz_core', 'authz_host', 'dir', 'mime', 'filter', 'deflate', 'autoindex',
    'headers'].map((m) => `LoadModule ${m}_module ${MODULY}/mod_${m}.so`);
  writeFileSync(join(prac, 'apache2.conf'), `ServerRoot "${prac}"
ServerName 127.0.0.1
Listen 127.0.0.1:${port}
PidFile ${prac}/apache2.pid
DefaultRuntimeDir ${prac}
ErrorLog ${prac}/error.log
LogLevel warn
${ROOT ? 'User nobody\nGroup nogroup\n' : ''}# Debian's modules of a default installation that bear on static files, and mod_headers
${moduly.join('\n')}
# Debian's apache2.conf, mime.conf, dir.conf and deflate.conf
<Directory />
    Options FollowSymLinks
    AllowOverride None
    Require all denied
</Directory>
AccessFileName .htaccess
TypesConfig /etc/mime.types
DirectoryIndex index.html index.cgi index.pl index.php index.xhtml index.htm
AddOutputFilterByType DEFLATE text/html text/plain text/xml text/css text/javascript application/javascript
<VirtualHost 127.0.0.1:${port}>
    DocumentRoot "${koren}"
${adresar.replace(/^(?=.)/gm, '    ')}
</VirtualHost>
`);
  return ['apache2', ['-d', prac, '-f', `${prac}/apache2.conf`, '-DFOREGROUND']];
}

// Starts `druh` ('nginx', 'apache' or 'apache-htaccess') serving `koren` with the note's settings;
// resolves to { url, close, log } once it answers. close() stops it and removes its folder.
export async function spustHostitele(druh, koren, poznamka = readFileSync(POZNAMKA, 'utf8')) {
  const prac = mkdtempSync(join(tmpdir(), `zorvilka-${druh}-`));
  if (ROOT) {
    // The workers serve as nobody: the site and the server's folder are to be read by all.
    chmodSync(prac, 0o755);
    chmodSync(koren, 0o755);
  }
  const zaloz = druh === 'nginx' ? nginx : apache;
  let proces;
  let url;
  const log = () => {
    try {
      return readFileSync(join(prac, 'error.log'), 'utf8');
    } catch {
      return '';
    }
  };
  const zastav = () => new Promise((ok) => {
    if (!proces || proces.exitCode !== null || proces.signalCode !== null) ok();
    else {
      proces.once('exit', () => ok());
      proces.kill('SIGTERM');
    }
  });
  const uklid = () => {
    proces?.kill('SIGTERM');
    rmSync(prac, { recursive: true, force: true });
  };
  process.on('exit', uklid);
  try {
    // A port found free may be taken before the server binds it: then another.
    for (let pokus = 0; !url; ++pokus) {
      const port = await volnyPort();
      const [program, argumenty] = zaloz(prac, port, koren, poznamka, { htaccess: druh === 'apache-htaccess' });
      // The server ends with the tests' process, however that ends.
      proces = spawn('setpriv', ['--pdeathsig', 'TERM', '--', program, ...argumenty],
        { stdio: ['ignore', 'inherit', 'inherit'] });
      const skoncil = new Promise((ok) => proces.once('exit', (kod) => ok(kod ?? 'signal')));
      const adresa = `http://127.0.0.1:${port}/`;
      for (const konec = Date.now() + 15000; ;) {
        const kod = await Promise.race([skoncil, new Promise((ok) => { setTimeout(ok, 50); })]);
        if (kod !== undefined) break;
        if (await fetch(adresa, { method: 'HEAD' }).then(() => true, () => false)) {
          url = adresa;
          break;
        }
        if (Date.now() > konec) {
          await zastav();
          throw new Error(`${druh} did not answer on ${adresa}:\n${log()}`);
        }
      }
      if (!url && (pokus >= 2 || !/Address already in use/.test(log()))) throw new Error(`${druh} did not start:\n${log()}`);
    }
  } catch (chyba) {
    await zastav();
    uklid();
    process.off('exit', uklid);
    throw chyba;
  }
  return {
    url,
    log,
    close: async () => {
      await zastav();
      uklid();
      process.off('exit', uklid);
    },
  };
}

// `slozka` served by the server the tests are run with (HOSTITEL); resolves to { url, close }.
// The local server serves it with `volby` (serve.mjs); nginx and Apache as the note has them.
export async function serviruj(slozka, volby = {}) {
  if (HOSTITEL === 'node') {
    const { server, url } = await serve(slozka, 0, '127.0.0.1', volby);
    return { url, close: async () => { server.close(); } };
  }
  return spustHostitele(HOSTITEL, slozka);
}

// A copy of the built site served so, removed at close.
export async function servirujKopiiWebu() {
  if (HOSTITEL === 'node') return serviruj(SITE);
  const kopie = mkdtempSync(join(tmpdir(), 'zorvilka-site-'));
  cpSync(SITE, kopie, { recursive: true });
  const h = await serviruj(kopie);
  return {
    url: h.url,
    close: async () => {
      await h.close();
      rmSync(kopie, { recursive: true, force: true });
    },
  };
}
