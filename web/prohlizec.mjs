// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Debian's Chromium, headless, driven by playwright-core (which never downloads a browser here),
// and the built site served on 127.0.0.1: shared by the browser tests, the benchmark and the
// screenshots. The tests run in Debian's headless shell of the same Chromium (the same Blink and
// V8 without the browser's windows, about half the processor time per test); the pictures and
// the benchmark in the whole browser, as a person meets the page.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

import { serve } from './serve.mjs';
import { slozka } from './slozky.mjs';

export const SITE = process.env.ZORVILKA_SITE ?? join(slozka('web'), 'site');
export const ENGINE = process.env.ZORVILKA_ENGINE ?? slozka('web');
export const CLI = process.env.ZORVILKA_CLI ?? join(slozka('default'), 'cli', 'zorvilka-cli');

// Chromium keeps its crash reports' settings in the user's configuration folder even with a
// profile of its own: give it a configuration folder of this process's, removed at its end,
// so that the tests leave the user's home as it was.
let nastaveni;

export function spustProhlizec({ cely = false } = {}) {
  if (!nastaveni) {
    nastaveni = mkdtempSync(join(tmpdir(), 'zorvilka-chromium-'));
    process.on('exit', () => rmSync(nastaveni, { recursive: true, force: true }));
  }
  return chromium.launch({
    executablePath: process.env.ZORVILKA_CHROMIUM ??
      (cely ? '/usr/bin/chromium' : '/usr/bin/chromium-headless-shell'),
    env: { ...process.env, XDG_CONFIG_HOME: nastaveni },
    headless: true,
    args: [
      ...(process.getuid?.() === 0 ? ['--no-sandbox'] : []),
      '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run',
    ],
  });
}

// Serves the site on a free port; resolves to { server, url }.
export const servirujWeb = () => serve(SITE, 0);
