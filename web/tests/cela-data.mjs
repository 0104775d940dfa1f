// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The table of whole dates that the page's and the tool's tests share
// (tests/support/cela_data.txt), and what the tool says of one text.
import { spawnSync } from 'node:child_process';
import { readFileSync } from 'node:fs';

import { CLI } from '../prohlizec.mjs';
import { DNES } from './stranka.mjs';

// [text, 'D.M.RRRR' or null], in the table's order: one JSON array a line, '#' a comment.
export function celaData() {
  return readFileSync(new URL('../../tests/support/cela_data.txt', import.meta.url), 'utf8')
    .split('\n').filter((r) => r && !r.startsWith('#')).map((r) => JSON.parse(r));
}

// What zorvilka-cli says of `text` given as its one date on `dnes`: { datum: 'D.M.RRRR' } when
// it reads it, else { duvod }, the reason of its message.
export function podleNastroje(text, dnes = DNES) {
  const r = spawnSync(CLI, ['--lang', 'cs', '--json', '--today', dnes, '--', text], { encoding: 'utf8' });
  if (r.status === 0) {
    const { den, mesic, rok } = JSON.parse(r.stdout);
    return { datum: `${den}.${mesic}.${rok}` };
  }
  const m = /^zorvilka-cli: argument 1: „.*“: (.*)\n$/s.exec(r.stderr);
  return { duvod: m ? m[1] : r.stderr };
}
