// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sex, occupation group and life type.
#include "engine/pohlavi.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

namespace {

// The halves of each month are disjoint and make 13..26, and each sex's life-type row holds
// exactly that sex's seven codes: so every month and code give one sex, group and type.
constexpr bool osudyUplne() {
  for (int m = 0; m < 12; ++m) {
    int muzu = 0;
    for (const Osud& o : kOsudy[m]) {
      if (o.pohlavi == 0 || o.typ == 0 || o.skupina < 1 || o.skupina > 4) return false;
      muzu += o.pohlavi == MUZ;
    }
    if (muzu != 7) return false;
    for (auto k : kTabulkaA[m].muz.kody)
      if (obsahuje(kTabulkaA[m].zena.kody, k) || !obsahuje(kTabulkaB[m], k)) return false;
    for (auto k : kTabulkaA[m].zena.kody)
      if (!obsahuje(kTabulkaC[m], k)) return false;
  }
  return true;
}
static_assert(osudyUplne(), "tables A, B and C must split every month into two halves of seven");

}  // namespace

void urcipohlavi(std::int32_t mesic) {
  if (vRozsahu(mesic, 1, 12) && vRozsahu(stav.kod, kPrvniKod, kPosledniKod)) {
    const Osud& o = kOsudy[mesic - 1][stav.kod - kPrvniKod];
    stav.pohlavi = o.pohlavi;
    stav.skupina = o.skupina;
  }
  urcityp(mesic);
}

void urcityp(std::int32_t mesic) {
  if (!vRozsahu(mesic, 1, 12) || !vRozsahu(stav.kod, kPrvniKod, kPosledniKod)) return;
  // The folded table is keyed by the sex of the half the code falls in; a stale pohlavi from an
  // earlier reading that disagrees has no type here.
  const Osud& o = kOsudy[mesic - 1][stav.kod - kPrvniKod];
  if (o.pohlavi == stav.pohlavi) stav.typ = o.typ;
}

std::string_view nazevpohlavi(std::int32_t p) {
  if (p == MUZ) return kPohlavi[0];
  if (p == ZENA) return kPohlavi[1];
  return {};
}

}  // namespace zorvilka
