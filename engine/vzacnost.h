// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// How rare a past life is: how many days of the calendar from 1. 1. 1900 to 31. 12. 2099 give
// the same past life (the same year, sex, place and occupation). Worked out by the compiler from
// the engine's tables.
#pragma once

#include <cstdint>

#include "engine/rozsah.h"
#include "engine/stav.h"

namespace zorvilka {

// The calendar counted: every real day (no 31. 4., a 29. 2. only in a leap year) of the years
// the tables cover.
inline constexpr std::int32_t kPrvniRokKalendare = kPrvniRok;        // 1900
inline constexpr std::int32_t kPosledniRokKalendare = kNejvyssiRok;  // 2099
// Its days: 73,049.
inline constexpr std::int32_t kDnuKalendare = [] {
  std::int32_t dnu = 0;
  for (std::int32_t rok = kPrvniRokKalendare; rok <= kPosledniRokKalendare; ++rok)
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic) dnu += dniVMesici(mesic, rok);
  return dnu;
}();

// How many days of that calendar give the past life of the reading in `s` (its rokzivota,
// pohlavi, misto, and its occupation: skupina and typ, all of which its mesic, kod and den
// decide); the reading's own date among them when the calendar has it. 0 for a past life that
// only a day past its month's end gives (31. 2.), and for a state that holds no reading.
std::int32_t vzacnost(const Stav& s);

}  // namespace zorvilka
