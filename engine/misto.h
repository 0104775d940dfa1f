// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Place of the past life: a place code by life type, birth day and sex, and its name.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorvilka {

// A run of birth days of one life type, with the man's and the woman's place code.
struct Pasmo {
  std::int32_t typ;  // 1..7
  std::int32_t od;   // first day, 1..31
  std::int32_t po;   // last day, od..31
  std::int32_t muz;  // place code 1..74
  std::int32_t zena;
};

// The day bands, by type and then by day; within a type they cover days 1..31 without gap or
// overlap, on a seven-day grid.
// clang-format off
inline constexpr std::array<Pasmo, 37> kPasma{{
    {1, 1, 2, 5, 22},    {1, 3, 9, 46, 17},   {1, 10, 16, 37, 36}, {1, 17, 23, 48, 59},
    {1, 24, 30, 65, 51}, {1, 31, 31, 6, 9},   {2, 1, 7, 28, 40},   {2, 8, 14, 53, 2},
    {2, 15, 21, 10, 64}, {2, 22, 28, 33, 56}, {2, 29, 31, 11, 35}, {3, 1, 3, 29, 19},
    {3, 4, 10, 53, 47},  {3, 11, 17, 30, 13}, {3, 18, 24, 69, 32}, {3, 25, 31, 1, 31},
    {4, 1, 6, 74, 15},   {4, 7, 13, 4, 49},   {4, 14, 20, 47, 12}, {4, 21, 27, 20, 39},
    {4, 28, 31, 28, 32}, {5, 1, 4, 23, 42},   {5, 5, 11, 21, 60},  {5, 12, 18, 44, 24},
    {5, 19, 25, 16, 3},  {5, 26, 31, 43, 57}, {6, 1, 5, 34, 18},   {6, 6, 12, 27, 25},
    {6, 13, 19, 14, 57}, {6, 20, 26, 41, 45}, {6, 27, 31, 50, 62}, {7, 1, 1, 73, 8},
    {7, 2, 8, 63, 55},   {7, 9, 15, 66, 70},  {7, 16, 22, 54, 68}, {7, 23, 29, 61, 71},
    {7, 30, 31, 72, 7},
}};
// clang-format on

// Place names by code 1..74 (slot 0 unused). Codes 26, 38, 52, 58 and 67 have names but no band
// selects them.
// clang-format off
inline constexpr std::array<std::string_view, 75> kNazvyMist{{
    "",
    "Aljaška", "Yukon", "Kanada", "Ontario", "Quebec",
    "Labrador", "Novy Zéland", "Paříž", "Sever Ameriky", "Jih Ameriky",
    "Irsko", "Wales", "Skotsko", "Rakousko", "Francie",
    "Řecko", "Itálie", "Tibet", "Rusko", "Sibiř",
    "Korea", "Čína", "Polsko", "Persie", "Korsika",
    "Sicílie", "Jih Afriky", "Sever Afriky", "Tichomoří", "Mexiko",
    "Barama", "Palestina", "Španelsko", "Turecko", "Portugalsko",
    "Tazmánie", "Sumatra", "Jáva", "Borneo", "Korea",
    "Jalta", "Kuvajt", "Nová Guinea", "Filipíny", "Galapágy",
    "Chile", "Kypr", "Grónsko", "Jih Číny", "Řím",
    "Rumunsko", "Bulharsko", "Maďarsko", "Austrálie", "Praha",
    "Švýcarsko", "Moskva", "Soluň", "Athény", "Egypt",
    "Laponsko", "Dálný východ", "Mongolsko", "Bali", "Bahamy",
    "Havaj", "Azory", "Brazílie", "Bern", "Granada",
    "Fidži", "Patagonie", "Ohio", "Tokio",
}};
// clang-format on

// The bands unrolled to one cell per type 1..7, day 1..31 and sex (0 man, 1 woman).
using MistaPodleDne = std::array<std::array<std::array<std::int32_t, 2>, 31>, 7>;

constexpr MistaPodleDne rozvinPasma() {
  MistaPodleDne t{};
  for (const Pasmo& p : kPasma)
    for (std::int32_t d = p.od; d <= p.po; ++d) t[p.typ - 1][d - 1] = {p.muz, p.zena};
  return t;
}
inline constexpr MistaPodleDne kMistaPodleDne = rozvinPasma();

// misto from typ, the birth day and pohlavi.
void urcimisto(std::int32_t den);
// textmista from misto.
void urcinazev();

}  // namespace zorvilka
