// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written as D.M.RRRR, and echoing a refused text safely.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/datum.h"

namespace zorvilka::cli {

// How a date is written, in the help and in the messages: day, month, year (Czech "rok").
inline constexpr std::string_view kTvarData = "D.M.RRRR";

// The years that --today accepts: from the first year of the tables to the last four-digit year.
inline constexpr std::int32_t kNejvyssiDnesniRok = 9999;

// Day, month and year as written: three runs of ASCII digits joined by dots, leading zeros and
// surrounding blanks allowed. No calendar check; a number too long for int32 reads as INT32_MAX.
// On failure gives the Czech reason instead of the date.
std::variant<Datum, std::string> rozeberDatum(std::string_view text);

// Today's date given by hand: a real calendar date D.M.RRRR (30.2. is refused) in the years
// kPrvniRok..kNejvyssiDnesniRok. nullopt for anything else.
std::optional<Datum> rozeberDnes(std::string_view text);

// `text` made safe for an error message on a terminal: at most 60 characters, cut marked with
// "…". Every byte that is not part of valid UTF-8, every control character (C0, DEL, C1) and
// every bidirectional embedding, override or isolate (U+202A..U+202E, U+2066..U+2069) becomes
// '?', so the result is valid UTF-8 that cannot drive the terminal or reorder the message.
std::string proZpravu(std::string_view text);

}  // namespace zorvilka::cli
