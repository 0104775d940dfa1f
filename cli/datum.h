// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a birth date written as D.M.YYYY, with the same ranges as the window's fields.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/stav.h"

namespace zorvilka::cli {

// Day, month and year as written: three runs of ASCII digits joined by dots, leading zeros and
// surrounding blanks allowed. No calendar check; a number too long for int32 reads as INT32_MAX.
// On failure gives the Czech reason instead of the date.
std::variant<Datum, std::string> rozeberDatum(std::string_view text);

// The range check of the window's fields: day 1..31, month 1..12, year 1900..posledniRok.
// Returns the Czech reason, or an empty string when the date is accepted.
std::string zkontrolujDatum(const Datum& d, std::int32_t posledniRok);

// `text` shortened for an error message: at most about 60 characters, control characters shown
// as '?', a cut marked with "…".
std::string proZpravu(std::string_view text);

}  // namespace zorvilka::cli
