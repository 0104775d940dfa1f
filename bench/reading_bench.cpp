// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Time of a whole reading, age included, over every date 1900..2099.
#include <benchmark/benchmark.h>

#include "engine/nastav.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "tests/support/kazde_datum.h"

namespace {

void BM_WholeReadingSweep(benchmark::State& state) {
  // Runs before the timed loop, so set-up is not counted in the sweep's time.
  zorvilka::inicializuj();
  // Fixed rather than taken from the clock, so that runs on different days compute the same ages.
  const zorvilka::Datum dnes{16, 12, 2026};
  for (auto _ : state) {
    std::int32_t soucet = 0;
    zorvilka::testy::kazdeDatum([&](zorvilka::Datum d) {
      zorvilka::nastav(d.den, d.mesic, d.rok);
      soucet += zorvilka::vek(d.den, d.mesic, d.rok, dnes) + zorvilka::stav.stastne;
    });
    // The sum goes nowhere else; without this the compiler could drop the work that produces it.
    benchmark::DoNotOptimize(soucet);
  }
  // One iteration is a whole sweep, so the items rate comes out in readings per second.
  state.SetItemsProcessed(state.iterations() * zorvilka::testy::kPocetDat);
}
BENCHMARK(BM_WholeReadingSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
