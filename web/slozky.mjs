// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The build folders, as CMakePresets.json names them, from their one reader (cmake/slozky.cmake).
import { execFileSync } from 'node:child_process';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

const koren = join(dirname(fileURLToPath(import.meta.url)), '..');

// The build folder of the configure preset `jmeno` ("default", "web", ...).
export function slozka(jmeno) {
  return execFileSync('cmake', ['-P', join(koren, 'cmake', 'slozky.cmake'), jmeno], {
    encoding: 'utf8',
  }).trim();
}
