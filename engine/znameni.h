// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The everyday signs of the birth date: lucky number and zodiac sign.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvilka {

// A zodiac sign: from its first day to the end of that month, and from day 1 up to its last day
// in the following month.
struct Znameni {
  std::string_view nazev;
  std::int32_t odMesic;  // 1..12
  std::int32_t odDen;
  std::int32_t poMesic;  // odMesic + 1, December wrapping to January
  std::int32_t poDen;    // odDen of the next sign - 1
};

// clang-format off
inline constexpr std::array<Znameni, 12> kZverokruh{{
    {"Vodnář", 1, 21, 2, 20},
    {"Ryby", 2, 21, 3, 20},
    {"Skopec", 3, 21, 4, 20},
    {"Býk", 4, 21, 5, 20},
    {"Blíženci", 5, 21, 6, 21},
    {"Rak", 6, 22, 7, 22},
    {"Lev", 7, 23, 8, 23},
    {"Panna", 8, 24, 9, 23},
    {"Váhy", 9, 24, 10, 23},
    {"Štír", 10, 24, 11, 22},
    {"Střelec", 11, 23, 12, 21},
    {"Kozoroh", 12, 22, 1, 20},
}};
// clang-format on

// The sign of day `den` (1..31) of month `mesic` (1..12) with its dates: from its first day in
// `mesic` on, the month's later sign; before it, the earlier one. Days past a month's end
// fall into the later sign.
const Znameni& znameniDne(std::int32_t den, std::int32_t mesic);

// stastne: the digital root of all digits of den, mesic and rok.
void urcistastne();
// textznameni from the month and den; days past a month's end fall into its later sign.
void urciznameni(std::int32_t mesic);

}  // namespace zorvilka
