// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a birth date written as D.M.YYYY.
#include "cli/datum.h"

#include <limits>

namespace zorvilka::cli {

namespace {

constexpr bool jeMezera(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view orizni(std::string_view t) {
  while (!t.empty() && jeMezera(t.front())) t.remove_prefix(1);
  while (!t.empty() && jeMezera(t.back())) t.remove_suffix(1);
  return t;
}

// A run of ASCII digits as a number, saturating at INT32_MAX; false when not all digits.
bool cislo(std::string_view t, std::int32_t& vysledek) {
  if (t.empty()) return false;
  std::int64_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
    if (n > std::numeric_limits<std::int32_t>::max()) n = std::numeric_limits<std::int32_t>::max();
  }
  vysledek = static_cast<std::int32_t>(n);
  return true;
}

}  // namespace

std::variant<Datum, std::string> rozeberDatum(std::string_view text) {
  const std::string_view t = orizni(text);
  const auto tecka1 = t.find('.');
  const auto tecka2 = tecka1 == t.npos ? t.npos : t.find('.', tecka1 + 1);
  Datum d;
  if (tecka2 == t.npos || t.find('.', tecka2 + 1) != t.npos || !cislo(t.substr(0, tecka1), d.den) ||
      !cislo(t.substr(tecka1 + 1, tecka2 - tecka1 - 1), d.mesic) ||
      !cislo(t.substr(tecka2 + 1), d.rok))
    return std::string("datum musí mít tvar D.M.RRRR");
  return d;
}

std::string proZpravu(std::string_view text) {
  constexpr std::size_t kNejvic = 60;
  std::string v;
  std::size_t znaku = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    const bool zacatekZnaku = (c & 0xC0) != 0x80;
    if (zacatekZnaku && ++znaku > kNejvic) {
      v += "…";
      break;
    }
    v.push_back(c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c));
  }
  return v;
}

}  // namespace zorvilka::cli
