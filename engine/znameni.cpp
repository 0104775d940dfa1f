// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Lucky number and zodiac sign.
#include "engine/znameni.h"

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

namespace {

// Each sign's last day is the day before the next sign's first day, so a month's two signs
// meet at one boundary day.
constexpr bool zverokruhNavazuje() {
  for (std::size_t i = 0; i < kZverokruh.size(); ++i) {
    const Znameni& z = kZverokruh[i];
    const Znameni& dalsi = kZverokruh[(i + 1) % kZverokruh.size()];
    if (z.odMesic != static_cast<std::int32_t>(i) + 1) return false;
    if (z.poMesic != z.odMesic % 12 + 1 || dalsi.odMesic != z.poMesic) return false;
    if (z.poDen + 1 != dalsi.odDen) return false;
  }
  return true;
}
static_assert(zverokruhNavazuje(), "the zodiac must split the year without gap or overlap");

// Digit sum of 0..99.
constexpr std::array<std::int32_t, 100> kCiferneSoucty = [] {
  std::array<std::int32_t, 100> t{};
  for (int n = 0; n < 100; ++n) t[n] = n / 10 + n % 10;
  return t;
}();

// The lucky number of a digit sum 0..72: add its two digits, and once more if that is still
// more than 9. This leaves the digital root, 1 + (s - 1) mod 9, for every sum from 1.
constexpr std::array<std::int32_t, 4 * 18 + 1> kSoucetNaStastne = [] {
  std::array<std::int32_t, 4 * 18 + 1> t{};
  for (int s = 0; s < static_cast<int>(t.size()); ++s) {
    int v = s / 10 + s % 10;
    if (v > 9) v = v / 10 + v % 10;
    t[s] = v;
  }
  return t;
}();
static_assert(kSoucetNaStastne[30] == 3 && kSoucetNaStastne[48] == 3 && kSoucetNaStastne[4] == 4);

// Each month's two signs: the earlier one up to the day before `od`, the later one from `od`.
}  // namespace

void urcistastne() {
  const std::int32_t den = stav.den;
  const std::int32_t mesic = stav.mesic;
  const std::int32_t rok = stav.rok;
  if (!vRozsahu(den, 0, 99) || !vRozsahu(mesic, 0, 99) || !vRozsahu(rok, 0, 9999)) return;
  // The sum of every decimal digit of the date, 4..48 for the dates the window passes.
  const std::int32_t s = kCiferneSoucty[den] + kCiferneSoucty[mesic] + kCiferneSoucty[rok / 100] +
                         kCiferneSoucty[rok % 100];
  stav.stastne = kSoucetNaStastne[s];
}

const Znameni& znameniDne(std::int32_t den, std::int32_t mesic) {
  // Sign i begins in month i + 1, so the month's later sign is its own index, the earlier one
  // the index before.
  const Znameni& pozdejsi = kZverokruh[static_cast<std::size_t>(mesic - 1)];
  return den >= pozdejsi.odDen ? pozdejsi : kZverokruh[static_cast<std::size_t>((mesic + 10) % 12)];
}

void urciznameni(std::int32_t mesic) {
  if (!vRozsahu(mesic, 1, 12)) return;
  stav.textznameni = znameniDne(stav.den, mesic).nazev;
}

}  // namespace zorvilka
