// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading state and the pipeline that fills it.
#include "engine/stav.h"

#include "engine/cina.h"
#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/znameni.h"

namespace zorvilka {

Stav stav;

void inicializuj() {
  stav = Stav{};
}

void uvolni() {
  stav.textcina = {};
  stav.textznameni = {};
  stav.textmista = {};
  stav.textpovolani = {};
  std::string{}.swap(stav.textcislo);
}

void nastav(std::int32_t den, std::int32_t mesic, std::int32_t rok) {
  stav.rok = rok;
  stav.mesic = mesic;
  stav.den = den;
  stav.desitky = (rok - 100 * (rok / 100)) / 10;
  stav.jednotky = rok % 10;
  urcikod();
  urcirok(mesic);
  urcipohlavi(mesic);  // ends with urcityp
  urcipovolani();
  urcimisto(den);
  urcinazev();
  urcistastne();
  urciznameni(mesic);
  cina();
}

std::int32_t vek(std::int32_t den, std::int32_t mesic, std::int32_t rok, Datum dnes) {
  std::int32_t roky = dnes.rok - rok - 1;
  if (mesic < dnes.mesic) ++roky;
  if (mesic == dnes.mesic && dnes.den >= den) ++roky;
  return roky < 0 ? 0 : roky;
}

}  // namespace zorvilka
