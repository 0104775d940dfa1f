// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sex, occupation group and life type of the past life, by birth month and year code.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/kod.h"
#include "engine/stav.h"

namespace zorvilka {

// One half of a month's fourteen year codes: its seven codes and their occupation group.
struct Pulka {
  std::array<std::int32_t, 7> kody;
  std::int32_t skupina;  // 1..4
};
struct PulkyMesice {
  Pulka muz;
  Pulka zena;
};

// Table A, sex and group by month (rows 1..12).
// clang-format off
inline constexpr std::array<PulkyMesice, 12> kTabulkaA{{
    //  man's codes                    group   woman's codes                 group
    {{{20, 21, 22, 23, 24, 25, 26}, 3}, {{13, 14, 15, 16, 17, 18, 19}, 1}},  // 1
    {{{13, 14, 15, 16, 17, 18, 19}, 4}, {{20, 21, 22, 23, 24, 25, 26}, 3}},  // 2
    {{{20, 21, 22, 23, 24, 25, 26}, 2}, {{13, 14, 15, 16, 17, 18, 19}, 4}},  // 3
    {{{13, 14, 15, 16, 17, 18, 19}, 1}, {{20, 21, 22, 23, 24, 25, 26}, 2}},  // 4
    {{{20, 21, 22, 23, 24, 25, 26}, 4}, {{13, 14, 15, 16, 17, 18, 19}, 3}},  // 5
    {{{13, 14, 15, 16, 17, 18, 19}, 3}, {{20, 21, 22, 23, 24, 25, 26}, 1}},  // 6
    {{{20, 21, 22, 23, 24, 25, 26}, 1}, {{13, 14, 15, 16, 17, 18, 19}, 2}},  // 7
    {{{13, 14, 15, 16, 17, 18, 19}, 2}, {{20, 21, 22, 23, 24, 25, 26}, 4}},  // 8
    {{{20, 21, 22, 23, 24, 25, 26}, 2}, {{13, 14, 15, 16, 17, 18, 19}, 4}},  // 9
    {{{13, 14, 15, 16, 17, 18, 19}, 1}, {{20, 21, 22, 23, 24, 25, 26}, 2}},  // 10
    {{{20, 21, 22, 23, 24, 25, 26}, 3}, {{13, 14, 15, 16, 17, 18, 19}, 3}},  // 11
    {{{13, 14, 15, 17, 18, 19, 20}, 4}, {{16, 21, 22, 23, 24, 25, 26}, 1}},  // 12: 16 is hers
}};
// clang-format on

// Tables B (a man) and C (a woman): the year code that gives each life type 1..7, by month.
using TabulkaTypu = std::array<std::array<std::int32_t, 7>, 12>;
// clang-format off
inline constexpr TabulkaTypu kTabulkaB{{
    // 1   2   3   4   5   6   7
    {22, 20, 23, 26, 24, 25, 21},  // 1
    {18, 16, 19, 15, 13, 14, 17},  // 2
    {25, 23, 26, 22, 20, 21, 24},  // 3
    {15, 13, 16, 19, 17, 18, 14},  // 4
    {23, 21, 24, 20, 25, 26, 22},  // 5
    {13, 18, 14, 17, 15, 16, 19},  // 6
    {21, 26, 22, 25, 23, 24, 20},  // 7
    {18, 16, 19, 15, 13, 14, 17},  // 8
    {20, 25, 21, 24, 22, 23, 26},  // 9
    {16, 14, 17, 13, 18, 19, 15},  // 10
    {25, 23, 26, 22, 20, 21, 24},  // 11
    {14, 19, 15, 18, 20, 17, 13},  // 12
}};
// clang-format on
// clang-format off
inline constexpr TabulkaTypu kTabulkaC{{
    // 1   2   3   4   5   6   7
    {15, 13, 16, 19, 17, 18, 14},  // 1
    {25, 23, 26, 22, 20, 21, 24},  // 2
    {19, 17, 13, 16, 14, 15, 18},  // 3
    {21, 26, 22, 25, 23, 24, 20},  // 4
    {17, 15, 18, 14, 19, 13, 16},  // 5
    {26, 24, 20, 22, 21, 23, 25},  // 6
    {15, 13, 16, 19, 17, 18, 14},  // 7
    {24, 22, 25, 21, 26, 20, 23},  // 8
    {14, 19, 15, 18, 16, 17, 13},  // 9
    {22, 20, 23, 26, 24, 25, 21},  // 10
    {19, 17, 13, 16, 14, 15, 18},  // 11
    {16, 25, 21, 24, 22, 23, 26},  // 12
}};
// clang-format on

// Whether the seven codes `kody` hold `kod`.
constexpr bool obsahuje(const std::array<std::int32_t, 7>& kody, std::int32_t kod) {
  for (auto k : kody)
    if (k == kod) return true;
  return false;
}

// Tables A to C folded into one cell per month and code, so that a reading is three lookups
// (and the rarity of a past life can be worked out from them at compile time, vzacnost.h).
struct Osud {
  std::int32_t pohlavi = 0;
  std::int32_t skupina = 0;
  std::int32_t typ = 0;
};
using TabulkaOsudu = std::array<std::array<Osud, kPocetKodu>, 12>;

constexpr TabulkaOsudu slozOsudy() {
  TabulkaOsudu t{};
  for (int m = 0; m < 12; ++m) {
    for (std::int32_t kod = kPrvniKod; kod <= kPosledniKod; ++kod) {
      Osud& o = t[m][kod - kPrvniKod];
      if (obsahuje(kTabulkaA[m].muz.kody, kod)) o = {MUZ, kTabulkaA[m].muz.skupina, 0};
      if (obsahuje(kTabulkaA[m].zena.kody, kod)) o = {ZENA, kTabulkaA[m].zena.skupina, 0};
      const TabulkaTypu& typy = o.pohlavi == MUZ ? kTabulkaB : kTabulkaC;
      for (int typ = 1; typ <= 7; ++typ)
        if (typy[m][typ - 1] == kod) o.typ = typ;
    }
  }
  return t;
}
inline constexpr TabulkaOsudu kOsudy = slozOsudy();

// pohlavi and skupina from the month and kod, then urcityp.
void urcipohlavi(std::int32_t mesic);
// typ from the month, pohlavi and kod.
void urcityp(std::int32_t mesic);
// The sexes' names: the man's, then the woman's.
inline constexpr std::array<std::string_view, 2> kPohlavi{"Muž", "Žena"};

// "Muž" for MUZ, "Žena" for ZENA, empty for anything else.
std::string_view nazevpohlavi(std::int32_t p);

}  // namespace zorvilka
