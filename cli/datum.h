// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written as D.M.YYYY, and echoing a refused text safely.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "engine/datum.h"

namespace zorvilka::cli {

// Day, month and year as written: three runs of ASCII digits joined by dots, leading zeros and
// surrounding blanks allowed. No calendar check; a number too long for int32 reads as INT32_MAX.
// On failure gives the Czech reason instead of the date.
std::variant<Datum, std::string> rozeberDatum(std::string_view text);

// `text` shortened for an error message: at most about 60 characters, control characters shown
// as '?', a cut marked with "…".
std::string proZpravu(std::string_view text);

}  // namespace zorvilka::cli
