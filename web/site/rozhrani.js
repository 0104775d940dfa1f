// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's C interface (zorvilka_web.cpp) for JavaScript, written once: the page, the Node
// tests, the site's build and the benchmark all take the engine through it. `m` is the module
// that the factory Zorvilka() of zorvilka.js resolves to. Dates are { den, mesic, rok }. Every
// text comes in the language `jazyk` (a code of the engine's languages: 'cs', 'en'...) that the
// wrapper is made for.
export function rozhrani(m, jazyk = 'cs') {
  const json = (ukazatel) => JSON.parse(m.UTF8ToString(ukazatel));
  // The languages, in the order of the engine's language numbers; Czech first, the program's own.
  const jazyky = json(m._zorvilka_jazyky());
  const j = jazyky.indexOf(jazyk);
  if (j < 0) throw new RangeError(`no language ${jazyk}`);
  // The reading of d as given, as the tool reads a date: refused ({ chyba }) when the tool
  // refuses it; else everything a reading shows (see cti).
  const vyklad = (d, dnes) =>
    json(m._zorvilka_cteni(d.den, d.mesic, d.rok, dnes.den, dnes.mesic, dnes.rok, j));
  // The reading as the line of JSON that zorvilka-cli --json prints; a refused date gives
  // {"chyba":"the reason"}.
  const cteniJson = (d, dnes) => {
    const r = vyklad(d, dnes);
    return r.chyba ? JSON.stringify({ chyba: r.chyba }) : r.json;
  };
  // The JSON that `volani` gives for the texts `texty`, handed to it as one block in the module's
  // memory: each text's length in bytes (32 bits), then the texts one after another. A text may
  // hold any character, a NUL too: a link's "%00" is read as the character it is, and never ends
  // a field early to shift the rest into the next.
  const sTexty = (texty, volani) => {
    const kusy = texty.map((t) => String(t ?? ''));
    const delky = kusy.map((t) => m.lengthBytesUTF8(t));
    const hlavicka = 4 * kusy.length;
    // One byte more for the NUL that stringToUTF8 writes after the last text.
    const delka = hlavicka + delky.reduce((a, b) => a + b, 0) + 1;
    const u = m._malloc(delka);
    if (!u) throw new RangeError(`no memory for fields of ${delka} bytes`);
    try {
      // The module's memory as it is after the allocation, which may have grown it.
      m.HEAPU32.set(delky, u / 4);
      let kde = u + hlavicka;
      kusy.forEach((t, i) => {
        m.stringToUTF8(t, kde, delky[i] + 1);
        kde += delky[i];
      });
      return json(volani(u));
    } finally {
      m._free(u);
    }
  };
  return {
    ...json(m._zorvilka_meze()),
    jazyk,
    jazyky,
    // One OK: the fields' texts [day, month, year] read on today's date dnes, in one call into
    // the engine: { pole: [{ hodnota, text, zprava }] (each field as read, the text read, and why
    // when not as typed), posledniRok, chyba (why there is no reading), hlaseni (what screen
    // readers are told) }; with no reading, oprava (the field to put right first); with a
    // reading, { vysledky (each result's text by its key), znameni, cina (the facts behind the
    // signs), vzacnost (how rare the past life is), datum (the date as running text writes it),
    // vyzvaDruhe (what asks for a second date beside it), precteno, kalendar, duvody (what was
    // read, and why), text (as copied), ohlaseni, json }.
    cti: (texty, dnes) => sTexty(texty, (u) => m._zorvilka_cti(u, dnes.den, dnes.mesic, dnes.rok, j)),
    // Two dates side by side: the six fields' texts (the first date's day, month and year, then
    // the second's), read as cti reads them, in one call: { a, b } (each as cti gives it) and,
    // when both were read, { spolecne (the keys of the results both have alike: "rokzivota",
    // "pohlavi", "textmista", "textpovolani", "textznameni", "textcina", "zivel"), datum (both
    // dates), veta (the sentence of what they share), text (both, as copied) }.
    dvojice: (texty, dnes) =>
      sTexty(texty, (u) => m._zorvilka_dvojice(u, dnes.den, dnes.mesic, dnes.rok, j)),
    // A link's date (the address after '#') as the fields' three texts [day, month, year]: a
    // whole date's parts, else the text split at its dots; read by the engine's one reader of a
    // whole date (vyklad/zapis.h).
    poleOdkazu: (text) => sTexty([text], (u) => m._zorvilka_pole_odkazu(u)),
    vyklad,
    cteniJson,
    cteni: (d, dnes) => JSON.parse(cteniJson(d, dnes)),
    // The reading as the window copies it (lines ending in a newline) and as a screen reader
    // hears it; '' for a refused date.
    text: (d, dnes) => vyklad(d, dnes).text ?? '',
    ohlaseni: (d, dnes) => vyklad(d, dnes).ohlaseni ?? '',
    // The window's colours of the results, '#rrggbb' by the key of the reading they show.
    barvy: () => json(m._zorvilka_barvy()),
    posledniRok: (dnesniRok) => m._zorvilka_posledni_rok(dnesniRok),
    // The captions, the window's texts and the page's own, by their names in vyklad/katalog.h.
    popisky: () => json(m._zorvilka_popisky(j)),
  };
}
