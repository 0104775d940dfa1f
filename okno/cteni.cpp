// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The OK button's path.
#include "okno/cteni.h"

#include "engine/nastav.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/popis.h"
#include "okno/rozvrzeni.h"

namespace zorvilka::okno {

Ukazka ukazka(Datum narozeni, Datum dnes, Jazyk jazyk) {
  const auto [den, mesic, rok] = narozeni;
  nastav(den, mesic, rok);
  Ukazka u{zorvilka::vek(den, mesic, rok, dnes), {}, {}, {}};
  for (std::size_t i = 0; i < kVysledky.size(); ++i)
    u.vysledky[i] = hodnota(kVysledky[i]->co, stav, u.vek, jazyk);
  // The state's scratch text holds the last number shown, as when each was turned into text.
  stav.textcislo = std::to_string(stav.rokzivota);
  u.ohlaseni = ohlaseni(stav, u.vek, jazyk);
  u.text = jakoText(stav, u.vek, jazyk);
  return u;
}

CteniOkna ctiOkno(TextyPoli texty, Datum dnes, Jazyk jazyk) {
  const Precteno rok = ctiPole(texty.rok, mezePole(Cast::rok, dnes.rok));
  const Precteno mesic = ctiPole(texty.mesic, mezePole(Cast::mesic, dnes.rok));
  const Precteno den = ctiPole(texty.den, mezePole(Cast::den, dnes.rok));
  return {den, mesic, rok, ukazka({den.hodnota, mesic.hodnota, rok.hodnota}, dnes, jazyk)};
}

}  // namespace zorvilka::okno
