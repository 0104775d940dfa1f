// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Every birth date the program accepts, for sweeps, tests and benchmarks.
#pragma once

#include <cstdint>

#include "engine/datum.h"
#include "engine/rozsah.h"

namespace zorvilka::testy {

// Calls f(Datum) for every accepted date up to the last year the tables cover: day 1..31 in
// every month of every year, 74,400 dates for 1900..2099, in calendar order.
template <typename F>
void kazdeDatum(F&& f) {
  for (std::int32_t rok = kPrvniRok; rok <= kNejvyssiRok; ++rok)
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic)
      for (std::int32_t den = 1; den <= 31; ++den) f(Datum{den, mesic, rok});
}

// How many dates kazdeDatum visits.
inline constexpr std::int64_t kPocetDat = std::int64_t{kNejvyssiRok - kPrvniRok + 1} * 12 * 31;

}  // namespace zorvilka::testy
