// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The build folders, as CMakePresets.json names them (its binaryDir), the one place that does.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const koren = join(dirname(fileURLToPath(import.meta.url)), '..');

// The build folder of the configure preset `jmeno` ("default", "web", ...).
export function slozka(jmeno) {
  const presety = JSON.parse(readFileSync(join(koren, 'CMakePresets.json'), 'utf8'));
  const p = presety.configurePresets.find((c) => c.name === jmeno);
  if (!p) throw new Error(`CMakePresets.json: no configure preset ${jmeno}`);
  return p.binaryDir.replace('${sourceDir}', koren);
}
