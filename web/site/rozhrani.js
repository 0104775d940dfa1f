// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's C interface (zorvilka_web.cpp) for JavaScript, written once: the page, the Node
// tests, the site's build and the benchmark all take the engine through it. `m` is the module
// that the factory Zorvilka() of zorvilka.js resolves to. Dates are { den, mesic, rok }. Every
// text comes in the language `jazyk` (a code of the engine's languages: 'cs', 'en'...) that the
// wrapper is made for.

// The fields of a date, in the order of the engine's field numbers.
export const CASTI = ['den', 'mesic', 'rok'];
export function rozhrani(m, jazyk = 'cs') {
  const text = (ukazatel) => m.UTF8ToString(ukazatel);
  const json = (ukazatel) => JSON.parse(text(ukazatel));
  // The languages, in the order of the engine's language numbers; Czech first, the program's own.
  const jazyky = json(m._zorvilka_jazyky());
  const j = jazyky.indexOf(jazyk);
  if (j < 0) throw new RangeError(`no language ${jazyk}`);
  const sDnesem = (f) => (d, dnes) =>
    text(f(d.den, d.mesic, d.rok, dnes.den, dnes.mesic, dnes.rok, j));
  const meze = json(m._zorvilka_meze());
  const cteniJson = sDnesem(m._zorvilka_cteni);
  return {
    ...meze,
    jazyk,
    jazyky,
    // One reading of d on today's date dnes, as the line of JSON that zorvilka-cli --json
    // prints, or as an object; a refused date gives { chyba: 'the reason' }.
    cteniJson,
    cteni: (d, dnes) => JSON.parse(cteniJson(d, dnes)),
    // The reading as the window copies it (lines ending in a newline) and as a screen reader
    // hears it; '' for a refused date.
    text: sDnesem(m._zorvilka_text),
    ohlaseni: sDnesem(m._zorvilka_ohlaseni),
    // The facts behind its signs: { znameni, cina }.
    fakta: (d) => json(m._zorvilka_fakta(d.den, d.mesic, d.rok, j)),
    // The field rule: what the text typed into field `cast` ('den', 'mesic' or 'rok') reads as
    // when today's year is dnesniRok: { hodnota, presne, zprava, ctyrmi } (ctyrmi: a year of
    // one or two digits, which is not read).
    pole(textPole, cast, dnesniRok) {
      const s = String(textPole);
      const delka = m.lengthBytesUTF8(s) + 1;
      const u = m._malloc(delka);
      if (!u) throw new RangeError(`no memory for a field of ${delka} bytes`);
      try {
        m.stringToUTF8(s, u, delka);
        return json(m._zorvilka_pole(u, CASTI.indexOf(cast), dnesniRok, j));
      } finally {
        m._free(u);
      }
    },
    // What the page says of a date it read: { datum: 'Přečteno jako …', kalendar: '' } (kalendar
    // says that the calendar has no such day, as 31. 2.).
    precteno: (d) => json(m._zorvilka_precteno(d.den, d.mesic, d.rok, j)),
    // The window's colours of the results, '#rrggbb' by the key of the reading they show.
    barvy: () => json(m._zorvilka_barvy()),
    posledniRok: (dnesniRok) => m._zorvilka_posledni_rok(dnesniRok),
    // The captions, the window's texts and the page's own, by their names in okno/katalog.h.
    popisky: () => json(m._zorvilka_popisky(j)),
  };
}
