// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Occupation of the past life.
#include "engine/povolani.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

void urcipovolani() {
  if (!vRozsahu(stav.skupina, 1, 4) || !vRozsahu(stav.typ, 1, 7)) return;
  if (stav.pohlavi == MUZ) stav.textpovolani = kPovolaniMuze[stav.skupina - 1][stav.typ - 1];
  if (stav.pohlavi == ZENA) stav.textpovolani = kPovolaniZeny[stav.skupina - 1][stav.typ - 1];
}

}  // namespace zorvilka
