// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The OK button's path, the one both windows take: from the three fields' texts and today to
// everything a window shows after a reading.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "okno/pole.h"

namespace zorvilka::okno {

// What a window shows of one reading.
struct Ukazka {
  std::int32_t vek;                     // completed years on today's date
  std::array<std::string, 8> vysledky;  // each result label's text, in the order of kVysledky
  std::string ohlaseni;                 // what screen readers are told
  std::string text;                     // what Copy puts on the clipboard, lines ending in \n
};

// The fields' texts, in the window's order.
struct TextyPoli {
  std::string_view den;
  std::string_view mesic;
  std::string_view rok;
};

// What OK does: each field read by the field rule within its bounds (mezePole) on `dnes`, and
// the reading of the date read.
struct CteniOkna {
  Precteno den;
  Precteno mesic;
  Precteno rok;
  Ukazka ukazka;
};

// Runs the reading of `narozeni` (day 1..31, month 1..12, year within mezePole on `dnes`) in the
// engine's state and says what a window shows of it in `jazyk`.
Ukazka ukazka(Datum narozeni, Datum dnes, Jazyk jazyk);

// Reads the fields (the year first, then the month, then the day) and runs the reading.
CteniOkna ctiOkno(TextyPoli texty, Datum dnes, Jazyk jazyk);

}  // namespace zorvilka::okno
