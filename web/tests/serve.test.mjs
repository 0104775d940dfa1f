// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The local server (web/serve.mjs) redirects a folder's address without its slash only within
// its own site, whatever escapes the address holds.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';

import { serve } from '../serve.mjs';

test('a folder without its slash is redirected within the site, never to another host', async () => {
  const koren = mkdtempSync(join(tmpdir(), 'zorvilka-serve-'));
  mkdirSync(join(koren, 'en'));
  writeFileSync(join(koren, 'en', 'index.html'), '<!doctype html>\n');
  const { server, url } = await serve(koren, 0);
  try {
    // (the address asked for, the redirect's target in the site)
    for (const [cesta, cil] of [
      ['en', '/en/'],
      ['en?x=1', '/en/?x=1'],
      ['%2F%2Fexample.com%2F..%2Fen', null],
      ['%2F%2Fexample.com/%2E%2E/en', null],
      ['%5C%5Cexample.com%2F..%2Fen', null],
      ['%2F%5Cexample.com%2F..%2Fen', null],
      ['.%2F%2F%2Fexample.com%2F..%2Fen', null],
    ]) {
      const r = await fetch(`${url}${cesta}`, { redirect: 'manual' });
      if (r.status !== 301) continue;  // refused or not found: no redirect at all
      const kam = new URL(r.headers.get('location'), url);
      assert.equal(kam.origin, new URL(url).origin, `${cesta} → ${r.headers.get('location')}`);
      if (cil) assert.equal(r.headers.get('location'), cil, cesta);
      // Where it leads is the folder itself, served.
      assert.equal((await fetch(kam, { redirect: 'manual' })).status, 200, `${cesta} → ${kam}`);
    }
  } finally {
    server.close();
    rmSync(koren, { recursive: true });
  }
});
