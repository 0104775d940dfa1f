// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The pipeline that runs every step of a reading.
#include "engine/nastav.h"

#include "engine/cina.h"
#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/stav.h"
#include "engine/znameni.h"

namespace zorvilka {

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

}  // namespace zorvilka
