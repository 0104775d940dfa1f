// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The field rule: how the text typed into a date field becomes the number a reading uses.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/cislo.h"
#include "engine/rozsah.h"

namespace zorvilka::okno {

// What became of a field's text.
enum class Cteni {
  presne,       // an integer within the field's range, used as typed
  upraveno,     // an integer outside the range, brought to its nearer end
  nerozpoznano  // no integer at all (empty, letters, a fraction): read as the minimum
};

struct Precteno {
  std::int32_t hodnota;
  Cteni cteni;
  bool operator==(const Precteno&) const = default;
};

// The three fields of a birth date.
enum class Cast { den, mesic, rok };

// The values field `c` takes when today's year is `dnesniRok`.
constexpr Meze mezePole(Cast c, std::int32_t dnesniRok) {
  return c == Cast::den ? kDny : c == Cast::mesic ? kMesice : mezeRoku(dnesniRok);
}

// A field's text (UTF-8) as a number within `meze`: a whole number as celeCislo reads it
// (ASCII blanks around it ignored, one sign, any run of digits however long: only its side of
// the range matters). Anything else reads as the minimum.
Precteno ctiPole(std::string_view text, Meze meze);

// Whether a field lets `znak` be typed: the digits 0..9, the signs + and -, and the locale's
// decimal separator `desetinna` (so that a fraction can be typed and then read as the rule says).
constexpr bool povolenyZnak(char32_t znak, char32_t desetinna) {
  return (znak >= U'0' && znak <= U'9') || znak == U'+' || znak == U'-' || znak == desetinna;
}

// Whether a field lets `text` in (UTF-16, as both toolkits hold it), typed or pasted: only when
// every character is one that may be typed. A surrogate is never one, so a character beyond the
// first plane is refused as a whole. A paste that this refuses leaves the field as it was.
constexpr bool povolenyText(std::u16string_view text, char32_t desetinna) {
  for (char16_t z : text)
    if (!povolenyZnak(z, desetinna)) return false;
  return true;
}

}  // namespace zorvilka::okno
