// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written whole: a birth date, and today's date given by hand.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/datum.h"
#include "engine/jazyk.h"

namespace zorvilka::cli {

// How a date is written, in the help and in the messages, is the catalogue's tvarData:
// day, month, year ("D.M.RRRR", in English "D.M.YYYY").

// The years that --today accepts: from the first year of the tables to the last four-digit year.
inline constexpr std::int32_t kNejvyssiDnesniRok = 9999;

// The date written whole in `text`, as every front end reads one (okno::celeDatum in
// vyklad/zapis.h: D.M.RRRR with spaces after the dots as Czech writes them, D/M/RRRR day first,
// ISO's RRRR-MM-DD; leading zeros that never count). No calendar or range check; a year too long
// for int32 reads as INT32_MAX. Any other text gives the reason in `jazyk`: the forms a date has.
std::variant<Datum, std::string> rozeberDatum(std::string_view text, Jazyk jazyk = Jazyk::cs);

// Today's date given by hand: a real calendar date (30. 2. is refused) in the years
// kPrvniRok..kNejvyssiDnesniRok, written as rozeberDatum reads it. On failure gives the reason in
// `jazyk`: the form, the range of the day, month or year, or the length of the month.
std::variant<Datum, std::string> rozeberDnes(std::string_view text, Jazyk jazyk = Jazyk::cs);

}  // namespace zorvilka::cli
