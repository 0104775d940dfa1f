// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Loads the engine's WebAssembly module (zorvilka.js and zorvilka.wasm from the web build) in
// Node, for the site's build and the tests. The wasm is handed over as bytes: the glue would
// otherwise try to fetch it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { join, resolve } from 'node:path';

export async function nactiModul(slozka) {
  const require = createRequire(import.meta.url);
  const Zorvilka = require(resolve(slozka, 'zorvilka.js'));
  const m = await Zorvilka({ wasmBinary: readFileSync(join(slozka, 'zorvilka.wasm')) });
  return {
    // One reading as the line of JSON that zorvilka-cli --json prints (without its newline).
    cteniJson: (den, mesic, rok, dnes) =>
      m.UTF8ToString(m._zorvilka_cteni(den, mesic, rok, dnes.den, dnes.mesic, dnes.rok)),
    text: () => m.UTF8ToString(m._zorvilka_text()),
    popisky: () => JSON.parse(m.UTF8ToString(m._zorvilka_popisky())),
    prvniRok: m._zorvilka_prvni_rok(),
    nejvyssiRok: m._zorvilka_nejvyssi_rok(),
    posledniRok: (rok) => m._zorvilka_posledni_rok(rok),
  };
}
