// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole date written in one text, read one way wherever one is given: the tool's arguments,
// lines and --today, and the page's fields and links.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/datum.h"

namespace zorvilka::okno {

// A whole date as written.
struct CeleDatum {
  // The day's, the month's and the year's text, each a run of ASCII digits as written ("0015").
  std::array<std::string_view, 3> casti;
  // Their numbers; a year too long for int32 as INT32_MAX.
  Datum datum;
  bool operator==(const CeleDatum&) const = default;
};

// The whole date that `text` writes, blanks around it ignored (orizni), in one of three forms:
// - D.M.RRRR: day, month and year joined by dots, each dot may be followed by spaces as Czech
//   typography writes a date ("15. 6. 1980"; U+0020 and the no-break spaces U+00A0 and U+202F);
// - D/M/RRRR: the same with slashes ("15/6/1980", "15/ 6/ 1980"). The day comes first, as in the
//   dotted form, whatever the numbers: "3/11/1992" is 3 November, never 11 March as the
//   American month-first form has it. One order for the form: reading a text month-first when
//   its first number could be a month would read 12/6/1980 and 13/6/1980 in opposite orders;
// - RRRR-MM-DD, ISO 8601's: a year of four digits, the month and the day joined by hyphens, with
//   no spaces ("1980-06-15").
// Each part is a run of ASCII digits. Leading zeros never count: a day and a month have at most
// two digits after them ("0015.06.1980" is 15. 6. 1980; "1980.6.15" is a year written first, no
// day), a year any number (a year below 100, "15.6.80" or "15.6.0080", is a date whose year is
// written short, which the reading then asks for in four digits). Nothing for any other text: a
// number, two or four parts, a sign, letters, the separators mixed, anything but those spaces after
// a separator (a tab, a space before a dot).
std::optional<CeleDatum> celeDatum(std::string_view text);

// A link's date (the page's address after '#': "15.6.1980") as the three fields' texts: a whole
// date's parts; any other text split at its first two dots, the year's text keeping whatever
// follows ("15.6.1980.7" gives "1980.7"), so that the field rule reads each part and says what
// it did not read as written, and no part is dropped unseen.
std::array<std::string_view, 3> poleOdkazu(std::string_view text);

}  // namespace zorvilka::okno
