// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Year code and past-life year: the first two steps of a reading.
#pragma once

#include <array>
#include <cstdint>

namespace zorvilka {

inline constexpr std::int32_t kPrvniKod = 13;
inline constexpr std::int32_t kPosledniKod = 26;
inline constexpr int kPocetKodu = kPosledniKod - kPrvniKod + 1;  // 14

// Year code by the year's last two digits: row = tens digit, column = units digit. The same for
// every century.
// clang-format off
inline constexpr std::array<std::array<std::int32_t, 10>, 10> kTabulkaKodu{{
    //  0   1   2   3   4   5   6   7   8   9
    {26, 25, 24, 23, 15, 20, 26, 25, 17, 22},  // 0
    {21, 20, 19, 24, 23, 22, 14, 26, 25, 24},  // 1
    {16, 21, 20, 26, 18, 23, 23, 21, 13, 26},  // 2
    {24, 23, 15, 20, 26, 25, 17, 22, 21, 20},  // 3
    {19, 24, 23, 22, 14, 26, 25, 24, 16, 21},  // 4
    {20, 26, 18, 23, 22, 21, 13, 26, 24, 23},  // 5
    {15, 20, 26, 25, 17, 22, 21, 20, 19, 24},  // 6
    {23, 22, 14, 26, 25, 24, 16, 21, 20, 25},  // 7
    {18, 23, 22, 21, 13, 26, 24, 23, 15, 20},  // 8
    {26, 25, 17, 22, 21, 20, 19, 24, 23, 22},  // 9
}};
// clang-format on

// Past-life year by birth month (rows 1..12) and year code (columns 13..26); every cell a multiple
// of 25 from 175 to 1875.
// May with code 26: the source data hold 5225, a year after every birth the program accepts,
// shown under "lived around the year". We read it as a slip of the first digit and hold 1225.
// clang-format off
inline constexpr std::array<std::array<std::int32_t, kPocetKodu>, 12> kRokyZivota{{
    //   13    14    15    16    17    18    19    20    21    22    23    24    25    26
    {1300, 1825, 1650,  725, 1225,  925, 1525, 1875,  725, 1600, 1025,  375,  175,  650},  // 1
    {1775, 1525,  900, 1100, 1725,  925,  600, 1525, 1050,  950, 1775,  775, 1075, 1350},  // 2
    {1500,  800, 1775, 1650, 1350, 1375, 1475, 1850, 1075, 1675,  850, 1600, 1550, 1775},  // 3
    { 700, 1350, 1825,  550, 1525,  825, 1150,  975, 1675, 1325, 1450, 1200, 1825, 1125},  // 4
    {1400, 1875, 1675,  500, 1450, 1375,  625, 1400,  900,  750, 1675, 1575, 1250, 1225},  // 5
    {1125,  425,  875, 1800,  950, 1200, 1250, 1825,  775, 1825,  775, 1425, 1000, 1175},  // 6
    {1800,  825, 1175, 1325, 1625,  700, 1300, 1600,  825, 1475, 1775, 1300,  800,  700},  // 7
    { 700, 1750, 1325,  850, 1700,  450,  925, 1750, 1375, 1150, 1700, 1550,  950, 1575},  // 8
    {1850,  925, 1725, 1450, 1000,  975, 1225, 1175,  900, 1225,  575, 1800, 1075,  975},  // 9
    {1100,  875, 1625, 1550, 1025,  725, 1125, 1850, 1500, 1200,  400, 1250,  875, 1050},  // 10
    {1475,  675,  800, 1700, 1100, 1350,  750, 1150, 1500, 1275, 1725, 1200, 1425, 1350},  // 11
    {1025, 1850,  700, 1000,  425, 1275, 1425, 1275, 1025, 1400,  475, 1575, 1650,  850},  // 12
}};
// clang-format on

// kod from desitky and jednotky.
void urcikod();
// rokzivota from the month and kod.
void urcirok(std::int32_t mesic);

}  // namespace zorvilka
