// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The birth dates that every front end accepts: day 1..31, month 1..12 (no calendar check) and
// year kPrvniRok..posledniRok(today). The years end where the new-year table ends.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/cina.h"
#include "engine/datum.h"

namespace zorvilka {

inline constexpr std::int32_t kPrvniRok = kPrvniRokNovychLet;        // 1900
inline constexpr std::int32_t kNejvyssiRok = kPosledniRokNovychLet;  // 2099

// The last accepted birth year when today's year is `dnesniRok`: today's year, held within the
// years the tables cover.
constexpr std::int32_t posledniRok(std::int32_t dnesniRok) {
  return std::clamp(dnesniRok, kPrvniRok, kNejvyssiRok);
}

// Whether `d` is an accepted birth date when the last accepted year is `posledni`. Returns the
// Czech reason ("den musí být od 1 do 31"), or an empty string when the date is accepted.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledni);

}  // namespace zorvilka
