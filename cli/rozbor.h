// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written as D.M.RRRR or YYYY-MM-DD: a birth date, and today's date given by hand.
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

// Day, month and year as written: three runs of ASCII digits joined by dots, leading zeros and
// surrounding blanks allowed. Each dot may be followed by spaces, as Czech typography writes a
// date ("15. 6. 1980"): U+0020 and the no-break spaces U+00A0 and U+202F. Or the ISO form,
// a year of four digits, the month and the day joined by hyphens ("1980-06-15"), the form other
// programs write. No
// calendar check; a number too long for int32 reads as INT32_MAX. On failure gives the reason in
// `jazyk` instead.
std::variant<Datum, std::string> rozeberDatum(std::string_view text, Jazyk jazyk = Jazyk::cs);

// Today's date given by hand: a real calendar date (30. 2. is refused) in the years
// kPrvniRok..kNejvyssiDnesniRok, written as rozeberDatum reads it. On failure gives the reason in
// `jazyk`: the form, the range of the day, month or year, or the length of the month.
std::variant<Datum, std::string> rozeberDnes(std::string_view text, Jazyk jazyk = Jazyk::cs);

}  // namespace zorvilka::cli
