// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the engine's WebAssembly module (zorvilka.js and zorvilka.wasm from the web build) in
// Node, for the site's build and the tests, behind the page's own wrapper (site/rozhrani.js).
// The wasm is handed over as bytes: the glue would otherwise try to fetch it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

import { rozhrani } from './site/rozhrani.js';

// Texts in `jazyk`: the code of any of the engine's languages.
export async function nactiModul(slozka, jazyk = 'cs') {
  const require = createRequire(import.meta.url);
  const Zorvilka = require(resolve(slozka, 'zorvilka.js'));
  return rozhrani(await Zorvilka({ wasmBinary: readFileSync(join(slozka, 'zorvilka.wasm')) }),
    jazyk);
}
