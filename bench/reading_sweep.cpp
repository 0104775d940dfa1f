// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every date 1900..2099 read once, age included; bench/count-instructions.sh counts the
// instructions of `sweep` under callgrind and divides by the number of readings.
#include <cstdio>

#include "engine/nastav.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "tests/support/kazde_datum.h"

extern "C" __attribute__((noinline)) long sweep() {
  const zorvilka::Datum dnes{16, 12, 2026};
  long soucet = 0;
  zorvilka::testy::kazdeDatum([&](zorvilka::Datum d) {
    zorvilka::nastav(d.den, d.mesic, d.rok);
    soucet += zorvilka::vek(d.den, d.mesic, d.rok, dnes) + zorvilka::stav.stastne;
  });
  return soucet;
}

int main() {
  zorvilka::inicializuj();
  std::printf("%ld\n", sweep());
  zorvilka::uvolni();
}
