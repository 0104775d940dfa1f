// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Place of the past life.
#include "engine/misto.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

namespace {

// Bands of a type follow each other from day 1 to day 31, and only on the type's grid.
constexpr bool pasmaSouvisla() {
  constexpr std::array<std::int32_t, 7> kMrizka{3, 1, 4, 7, 5, 6, 2};
  std::int32_t typ = 0;
  std::int32_t dalsi = 1;
  for (const Pasmo& p : kPasma) {
    if (p.typ != typ) {
      if (typ != 0 && dalsi != 32) return false;
      typ = p.typ;
      dalsi = 1;
    }
    if (p.od != dalsi || p.po < p.od) return false;
    if (p.od != 1 && (p.od - kMrizka[typ - 1]) % 7 != 0) return false;
    if (p.po != 31 && p.po - p.od > 6) return false;
    if (kNazvyMist[p.muz].empty() || kNazvyMist[p.zena].empty()) return false;
    dalsi = p.po + 1;
  }
  return typ == 7 && dalsi == 32;
}
static_assert(pasmaSouvisla(), "the bands of each type must cover days 1..31 on their grid");

}  // namespace

void urcimisto(std::int32_t den) {
  if (!vRozsahu(stav.typ, 1, 7) || !vRozsahu(den, 1, 31)) return;
  const auto& kody = kMistaPodleDne[stav.typ - 1][den - 1];
  if (stav.pohlavi == MUZ) stav.misto = kody[0];
  if (stav.pohlavi == ZENA) stav.misto = kody[1];
}

void urcinazev() {
  if (!vRozsahu(stav.misto, 1, 74) || kNazvyMist[stav.misto].empty()) return;
  stav.textmista = kNazvyMist[stav.misto];
}

}  // namespace zorvilka
