// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Year code and past-life year.
#include "engine/kod.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

namespace {

// A code outside the range would make urcirok return early and leave rokzivota from an earlier
// reading.
constexpr bool kodyVRozsahu() {
  for (const auto& radek : kTabulkaKodu)
    for (auto k : radek)
      if (k < kPrvniKod || k > kPosledniKod) return false;
  return true;
}
static_assert(kodyVRozsahu(), "every year code lies in 13..26");

constexpr bool rokyNasobky25() {
  for (const auto& radek : kRokyZivota)
    for (auto r : radek)
      if (r % 25 != 0 || r < 175 || r > 1875) return false;
  return true;
}
static_assert(rokyNasobky25(), "every past-life year is a multiple of 25 in 175..1875");

}  // namespace

// Year 1987 gives digits 8 and 7, hence code 23. On a digit outside 0..9, as a negative year can
// give, kod keeps its previous value.
void urcikod() {
  if (!vRozsahu(stav.desitky, 0, 9) || !vRozsahu(stav.jednotky, 0, 9)) return;
  stav.kod = kTabulkaKodu[stav.desitky][stav.jednotky];
}

// Needs kod from urcikod first: month 5 with code 23 reads row 4, column 10, which is 1675.
void urcirok(std::int32_t mesic) {
  if (!vRozsahu(mesic, 1, 12) || !vRozsahu(stav.kod, kPrvniKod, kPosledniKod)) return;
  stav.rokzivota = kRokyZivota[mesic - 1][stav.kod - kPrvniKod];
}

}  // namespace zorvilka
