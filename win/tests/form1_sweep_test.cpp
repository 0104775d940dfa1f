// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window over every year it accepts, against the engine's reading.
#include <string>

#include "engine/rozsah.h"
#include "win/tests/form1_test.h"

namespace zorvilka::win::testy {
namespace {

// One date a year, each read after the one before, against a reading from a fresh state.
TEST_F(Form1, EveryYearAgreesWithTheEngine) {
  for (int rok = kPrvniRok; rok <= posledniRok(gDnes.rok); ++rok) {
    const int den = rok % 31 + 1, mesic = rok % 12 + 1;
    vypln(std::to_string(den), std::to_string(mesic), std::to_string(rok));
    stiskniOk();
    const auto ukazano = vysledky();
    ASSERT_EQ(ukazano, cteni(den, mesic, rok)) << den << '.' << mesic << '.' << rok;
  }
}

}  // namespace
}  // namespace zorvilka::win::testy
