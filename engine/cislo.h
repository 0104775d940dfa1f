// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A number as a person writes it, read the one way every front end reads one: the blanks around
// a text, a run of digits, and a whole number with its sign.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zorvilka {

// The blanks ignored around a number: the ASCII white space of the C locale.
constexpr bool jeMezera(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// `t` without the blanks around it.
constexpr std::string_view orizni(std::string_view t) {
  while (!t.empty() && jeMezera(t.front())) t.remove_prefix(1);
  while (!t.empty() && jeMezera(t.back())) t.remove_suffix(1);
  return t;
}

// Where a run of digits stops counting: well past any value a date takes and any int32, so that
// however long a run is, only the side of a range it falls on matters.
inline constexpr std::int64_t kStropCisla = std::int64_t{1} << 40;

// A run of ASCII digits (nothing else, not empty) as a number, saturating at kStropCisla.
constexpr std::optional<std::int64_t> cislice(std::string_view t) {
  if (t.empty()) return std::nullopt;
  std::int64_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return std::nullopt;
    n = std::min(n * 10 + (c - '0'), kStropCisla);
  }
  return n;
}

// A whole number as a field holds it: blanks around it ignored, one sign + or - may lead, then a
// run of ASCII digits (cislice). Nothing for anything else: empty, letters, a fraction.
constexpr std::optional<std::int64_t> celeCislo(std::string_view t) {
  t = orizni(t);
  const bool zaporne = !t.empty() && t.front() == '-';
  if (!t.empty() && (t.front() == '+' || zaporne)) t.remove_prefix(1);
  const auto n = cislice(t);
  if (!n) return std::nullopt;
  return zaporne ? -*n : *n;
}

}  // namespace zorvilka
