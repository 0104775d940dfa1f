// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Chinese sign: the animal of the Chinese year in which the birth date falls.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/datum.h"

namespace zorvilka {

// The animals in the order of their cycle; 1900 was a year of the rat.
// clang-format off
inline constexpr std::array<std::string_view, 12> kZvirata{
    "Myš", "Bůvol", "Tygr", "Králík", "Drak", "Had", "Kůň", "Koza", "Opice", "Kohout", "Pes", "Kanec",
};
// clang-format on

inline constexpr std::int32_t kPrvniRokNovychLet = 1900;
inline constexpr std::int32_t kPosledniRokNovychLet = 2099;

struct DenVRoce {
  std::int32_t mesic;  // 1 or 2
  std::int32_t den;
};

// Date of the Chinese new year for every year 1900..2099, by the Gregorian-lunar conversion
// tables of the Hong Kong Observatory (checked in the tests against an independent library).
// clang-format off
inline constexpr std::array<DenVRoce, kPosledniRokNovychLet - kPrvniRokNovychLet + 1> kNovaLeta{{
    {1, 31}, {2, 19}, {2,  8}, {1, 29}, {2, 16}, {2,  4}, {1, 25}, {2, 13}, {2,  2}, {1, 22},  // 1900
    {2, 10}, {1, 30}, {2, 18}, {2,  6}, {1, 26}, {2, 14}, {2,  3}, {1, 23}, {2, 11}, {2,  1},  // 1910
    {2, 20}, {2,  8}, {1, 28}, {2, 16}, {2,  5}, {1, 24}, {2, 13}, {2,  2}, {1, 23}, {2, 10},  // 1920
    {1, 30}, {2, 17}, {2,  6}, {1, 26}, {2, 14}, {2,  4}, {1, 24}, {2, 11}, {1, 31}, {2, 19},  // 1930
    {2,  8}, {1, 27}, {2, 15}, {2,  5}, {1, 25}, {2, 13}, {2,  2}, {1, 22}, {2, 10}, {1, 29},  // 1940
    {2, 17}, {2,  6}, {1, 27}, {2, 14}, {2,  3}, {1, 24}, {2, 12}, {1, 31}, {2, 18}, {2,  8},  // 1950
    {1, 28}, {2, 15}, {2,  5}, {1, 25}, {2, 13}, {2,  2}, {1, 21}, {2,  9}, {1, 30}, {2, 17},  // 1960
    {2,  6}, {1, 27}, {2, 15}, {2,  3}, {1, 23}, {2, 11}, {1, 31}, {2, 18}, {2,  7}, {1, 28},  // 1970
    {2, 16}, {2,  5}, {1, 25}, {2, 13}, {2,  2}, {2, 20}, {2,  9}, {1, 29}, {2, 17}, {2,  6},  // 1980
    {1, 27}, {2, 15}, {2,  4}, {1, 23}, {2, 10}, {1, 31}, {2, 19}, {2,  7}, {1, 28}, {2, 16},  // 1990
    {2,  5}, {1, 24}, {2, 12}, {2,  1}, {1, 22}, {2,  9}, {1, 29}, {2, 18}, {2,  7}, {1, 26},  // 2000
    {2, 14}, {2,  3}, {1, 23}, {2, 10}, {1, 31}, {2, 19}, {2,  8}, {1, 28}, {2, 16}, {2,  5},  // 2010
    {1, 25}, {2, 12}, {2,  1}, {1, 22}, {2, 10}, {1, 29}, {2, 17}, {2,  6}, {1, 26}, {2, 13},  // 2020
    {2,  3}, {1, 23}, {2, 11}, {1, 31}, {2, 19}, {2,  8}, {1, 28}, {2, 15}, {2,  4}, {1, 24},  // 2030
    {2, 12}, {2,  1}, {1, 22}, {2, 10}, {1, 30}, {2, 17}, {2,  6}, {1, 26}, {2, 14}, {2,  2},  // 2040
    {1, 23}, {2, 11}, {2,  1}, {2, 19}, {2,  8}, {1, 28}, {2, 15}, {2,  4}, {1, 24}, {2, 12},  // 2050
    {2,  2}, {1, 21}, {2,  9}, {1, 29}, {2, 17}, {2,  5}, {1, 26}, {2, 14}, {2,  3}, {1, 23},  // 2060
    {2, 11}, {1, 31}, {2, 19}, {2,  7}, {1, 27}, {2, 15}, {2,  5}, {1, 24}, {2, 12}, {2,  2},  // 2070
    {1, 22}, {2,  9}, {1, 29}, {2, 17}, {2,  6}, {1, 26}, {2, 14}, {2,  3}, {1, 24}, {2, 10},  // 2080
    {1, 30}, {2, 18}, {2,  7}, {1, 27}, {2, 15}, {2,  5}, {1, 25}, {2, 12}, {2,  1}, {1, 21},  // 2090
}};
// clang-format on

// The elements of the Chinese years by the year's last digit: two years each, 1900 a year of
// metal.
inline constexpr std::array<std::string_view, 10> kZivly{
    "kov", "kov", "voda", "voda", "dřevo", "dřevo", "oheň", "oheň", "země", "země",
};

// The Chinese year in which a birth date falls: its animal, its element, its first day and its
// last day (the day before the next new year). A day the new-year table does not reach is left
// zero (Datum{}): the start of the year of 1899, the end of the year of 2099.
struct RokCiny {
  std::string_view zvire;
  std::string_view zivel;
  Datum od;
  Datum po;
  bool operator==(const RokCiny&) const = default;
};

// The Chinese year of `d` (day 1..31, month 1..12, year kPrvniRokNovychLet..kPosledniRokNovychLet);
// its animal is the textcina of a reading of `d`.
RokCiny rokCiny(Datum d);

// textcina from den, mesic and rok; empty when rok has no new-year date.
void cina();
// Tests one new year (its day, month and year, with the animal of the year it begins and of the
// year it ends) against the birth date, and sets textcina when it is the birth year's.
void t9(std::int32_t den, std::int32_t mesic, std::int32_t rok, std::string_view nove,
        std::string_view predchozi);

}  // namespace zorvilka
