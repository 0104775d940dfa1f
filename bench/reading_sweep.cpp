// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every date 1900..2099 read once, age included; bench/count-instructions.sh counts the
// instructions of `sweep` under callgrind and divides by the number of readings.
#include <cstdio>

#include "engine/stav.h"

extern "C" __attribute__((noinline)) long sweep() {
  const zorvilka::Datum dnes{16, 12, 2026};
  long soucet = 0;
  for (std::int32_t rok = 1900; rok <= 2099; ++rok)
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic)
      for (std::int32_t den = 1; den <= 31; ++den) {
        zorvilka::nastav(den, mesic, rok);
        soucet += zorvilka::vek(den, mesic, rok, dnes) + zorvilka::stav.stastne;
      }
  return soucet;
}

int main() {
  zorvilka::inicializuj();
  std::printf("%ld\n", sweep());
  zorvilka::uvolni();
}
