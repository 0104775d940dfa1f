// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading state: one record that every step of a reading reads and writes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zorvilka {

// Sex codes: the lowest and the highest year code.
inline constexpr std::int32_t MUZ = 13;
inline constexpr std::int32_t ZENA = 26;

// One reading. Every number is 0 and every text empty before the first reading; each reading
// overwrites the fields it computes and nothing else. The result texts always view one of the
// engine's constant literals (UTF-8), so assigning one never allocates.
struct Stav {
  std::int32_t rok = 0;           // birth year, 1900..today's year
  std::int32_t mesic = 0;         // birth month, 1..12
  std::int32_t den = 0;           // birth day, 1..31, never checked against the month's length
  std::int32_t typ = 0;           // life type, 1..7
  std::int32_t rokzivota = 0;     // year around which the past life was lived
  std::int32_t misto = 0;         // place code, 1..74
  std::int32_t skupina = 0;       // occupation group, 1..4
  std::int32_t stastne = 0;       // lucky number, 1..9
  std::int32_t pohlavi = 0;       // MUZ or ZENA
  std::int32_t kod = 0;           // year code, 13..26
  std::int32_t desitky = 0;       // tens digit of rok, 0..9
  std::int32_t jednotky = 0;      // units digit of rok, 0..9
  std::int32_t stoleti = 0;       // first year of rok's century; scratch of t9
  std::string_view textcina;      // Chinese sign
  std::string textcislo;          // scratch: a number on its way to a caption (window only)
  std::string_view textznameni;   // zodiac sign
  std::string_view textmista;     // place of the past life
  std::string_view textpovolani;  // occupation of the past life

  bool operator==(const Stav&) const = default;
};

// The one reading state of the program.
extern Stav stav;

// Start of the program: every number 0, every text empty.
void inicializuj();
// End of the program: releases the state's texts.
void uvolni();

}  // namespace zorvilka
