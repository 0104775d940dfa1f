// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Time of a whole reading, age included, over every date 1900..2099.
#include <benchmark/benchmark.h>

#include "engine/stav.h"

namespace {

void BM_WholeReadingSweep(benchmark::State& state) {
  zorvilka::inicializuj();
  const zorvilka::Datum dnes{16, 12, 2026};
  for (auto _ : state) {
    std::int32_t soucet = 0;
    for (std::int32_t rok = 1900; rok <= 2099; ++rok)
      for (std::int32_t mesic = 1; mesic <= 12; ++mesic)
        for (std::int32_t den = 1; den <= 31; ++den) {
          zorvilka::nastav(den, mesic, rok);
          soucet += zorvilka::vek(den, mesic, rok, dnes) + zorvilka::stav.stastne;
        }
    benchmark::DoNotOptimize(soucet);
  }
  state.SetItemsProcessed(state.iterations() * 200 * 12 * 31);
}
BENCHMARK(BM_WholeReadingSweep)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
