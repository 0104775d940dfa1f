// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a birth date written as D.M.RRRR, and the safe echo of a refused text.
#include "cli/datum.h"

#include <chrono>
#include <limits>

#include "engine/rozsah.h"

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

// The well-formed UTF-8 sequences by their first byte: the sequence's length and the range of
// its second byte, which rules out overlong forms, surrogates and code points past U+10FFFF.
// Every later byte is 0x80..0xBF.
struct PrvniBajt {
  unsigned char od, po;
  std::size_t delka;
  unsigned char druhyOd, druhyPo;
};
constexpr PrvniBajt kPrvniBajty[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF}, {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF}, {0xF0, 0xF0, 4, 0x90, 0xBF},
    {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

struct Znak {
  std::size_t delka;  // 0: not the start of a well-formed sequence
  char32_t bod;
};

// The character at the start of `t` (not empty).
Znak dekoduj(std::string_view t) {
  const auto bajt = [t](std::size_t i) { return static_cast<unsigned char>(t[i]); };
  if (bajt(0) < 0x80) return {1, bajt(0)};
  for (const PrvniBajt& p : kPrvniBajty) {
    if (bajt(0) < p.od || bajt(0) > p.po) continue;
    if (t.size() < p.delka || bajt(1) < p.druhyOd || bajt(1) > p.druhyPo) return {0, 0};
    char32_t bod = bajt(0) & (0x7F >> p.delka);
    for (std::size_t i = 1; i < p.delka; ++i) {
      if (i > 1 && (bajt(i) & 0xC0) != 0x80) return {0, 0};
      bod = (bod << 6) | (bajt(i) & 0x3F);
    }
    return {p.delka, bod};
  }
  return {0, 0};
}

// The characters that an echo shows as '?': controls and the bidirectional formatting that
// would reorder the rest of the line.
struct Rozsah {
  char32_t od, po;
};
constexpr Rozsah kNebezpecne[] = {
    {0x00, 0x1F},      // C0 controls, escape included
    {0x7F, 0x9F},      // DEL and the C1 controls
    {0x202A, 0x202E},  // embeddings and overrides
    {0x2066, 0x2069},  // isolates
};

constexpr bool jeNebezpecny(char32_t z) {
  for (const Rozsah& r : kNebezpecne)
    if (z >= r.od && z <= r.po) return true;
  return false;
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
    return "datum musí mít tvar " + std::string(kTvarData);
  return d;
}

std::optional<Datum> rozeberDnes(std::string_view text) {
  const auto rozbor = rozeberDatum(text);
  const auto* d = std::get_if<Datum>(&rozbor);
  if (d == nullptr || !vRozsahu(d->rok, kPrvniRok, kNejvyssiDnesniRok) ||
      !vRozsahu(d->mesic, 1, 12) || !vRozsahu(d->den, 1, 31))
    return std::nullopt;
  namespace ch = std::chrono;
  const ch::year_month_day kalendar{ch::year{d->rok}, ch::month{static_cast<unsigned>(d->mesic)},
                                    ch::day{static_cast<unsigned>(d->den)}};
  if (!kalendar.ok()) return std::nullopt;
  return *d;
}

std::string proZpravu(std::string_view text) {
  constexpr std::size_t kNejvic = 60;
  std::string v;
  std::size_t znaku = 0;
  while (!text.empty()) {
    if (++znaku > kNejvic) {
      v += "…";
      break;
    }
    const Znak z = dekoduj(text);
    if (z.delka == 0 || jeNebezpecny(z.bod)) {
      v.push_back('?');
      text.remove_prefix(z.delka == 0 ? 1 : z.delka);
    } else {
      v.append(text.substr(0, z.delka));
      text.remove_prefix(z.delka);
    }
  }
  return v;
}

}  // namespace zorvilka::cli
