// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The birth dates that every front end accepts: day 1..31, month 1..12 (no calendar check) and
// year kPrvniRok..posledniRok(today). The years end where the new-year table ends. And the range
// test in front of every table.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/cina.h"
#include "engine/datum.h"
#include "engine/jazyk.h"

namespace zorvilka {

// Whether lo <= x <= hi; one comparison, for the bounds checks in front of every table.
constexpr bool vRozsahu(std::int32_t x, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(lo) <=
         static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo);
}

// The values one part of a date may take, both ends included.
struct Meze {
  std::int32_t min;
  std::int32_t max;
  bool operator==(const Meze&) const = default;
};

inline constexpr Meze kDny{1, 31};
inline constexpr Meze kMesice{1, 12};
inline constexpr std::int32_t kPrvniRok = kPrvniRokNovychLet;        // 1900
inline constexpr std::int32_t kNejvyssiRok = kPosledniRokNovychLet;  // 2099

// The last accepted birth year when today's year is `dnesniRok`: today's year, held within the
// years the tables cover.
constexpr std::int32_t posledniRok(std::int32_t dnesniRok) {
  return std::clamp(dnesniRok, kPrvniRok, kNejvyssiRok);
}

// The accepted birth years when today's year is `dnesniRok`.
constexpr Meze mezeRoku(std::int32_t dnesniRok) {
  return {kPrvniRok, posledniRok(dnesniRok)};
}

// Why a date is refused: a day or month outside its range, a year before the first or after the
// last accepted one, a year written with one or two digits (80 for 1980, the commonest slip), and
// how the reasons of one date are joined into one message.
struct ZpravyRozsahu {
  std::string_view den;        // %1, %2: the first and the last day
  std::string_view mesic;      // %1, %2: the first and the last month
  std::string_view drivejsi;   // %1: the first accepted year
  std::string_view pozdejsi;   // %1: the last accepted year
  std::string_view ctyrmi;     // %1: the year the digits most likely mean, %2: the digits
  std::string_view dveZpravy;  // %1, %2: two reasons (or %1 two already joined)
};
inline constexpr ZpravyRozsahu kZpravyRozsahu{"den musí být od %1 do %2",
                                              "měsíc musí být od %1 do %2",
                                              "rok narození nesmí být dřívější než %1",
                                              "rok narození nesmí být pozdější než %1",
                                              "rok zadejte čtyřmi číslicemi (%1, ne %2)",
                                              "%1; %2"};

// A year below this is a year written short ("80"), not one of long ago: the reading asks for
// four digits instead of naming the first accepted year.
inline constexpr std::int32_t kNejmensiCtyrmistnyRok = 100;

// The year that a year written short (0..99) most likely means when the last accepted year is
// `posledni`: the latest accepted year that ends in those digits (92 is 1992, 8 is 2008 in 2026,
// 30 is 1930), else the first century's.
constexpr std::int32_t celyRok(std::int32_t kratky, std::int32_t posledni) {
  const std::int32_t rok = (posledni / 100) * 100 + kratky;
  return rok <= posledni || rok - 100 < kPrvniRok ? rok : rok - 100;
}

// Whether `d` is an accepted birth date when the last accepted year is `posledni`. Returns every
// reason in `jazyk`, the day's, the month's and the year's in this order, in one message ("den
// musí být od 1 do 31; měsíc musí být od 1 do 12"), or an empty string when the date is accepted.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledni, Jazyk jazyk);
// The same in Czech.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledni);

}  // namespace zorvilka
