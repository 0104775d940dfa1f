// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written as D.M.RRRR or as YYYY-MM-DD.
#include "cli/rozbor.h"

#include <algorithm>
#include <cstdint>

#include "cli/texty.h"
#include "engine/cislo.h"
#include "engine/katalog.h"
#include "engine/rozsah.h"

namespace zorvilka::cli {

namespace {

// The spaces that may follow a dot: U+0020, U+00A0 and U+202F in UTF-8.
constexpr std::string_view kMezeryPoTecce[] = {" ", "\xC2\xA0", "\xE2\x80\xAF"};

std::string_view bezMezerPoTecce(std::string_view t) {
  for (bool dal = true; dal;) {
    dal = false;
    for (std::string_view m : kMezeryPoTecce) {
      if (t.starts_with(m)) {
        t.remove_prefix(m.size());
        dal = true;
      }
    }
  }
  return t;
}

// A run of ASCII digits as a number (cislice), saturating at INT32_MAX; false when not all
// digits.
bool cislo(std::string_view t, std::int32_t& vysledek) {
  const auto n = cislice(t);
  if (!n) return false;
  vysledek = static_cast<std::int32_t>(std::min<std::int64_t>(*n, INT32_MAX));
  return true;
}

// The year of a date: a run of digits, or a year written short as a field reads one ("+92"),
// which the range check then asks to be written with four digits, as the page does.
bool rok(std::string_view t, std::int32_t& vysledek) {
  if (cislo(t, vysledek)) return true;
  const auto kratky = kratkyRok(t);
  if (kratky) vysledek = *kratky;
  return kratky.has_value();
}

// An ISO 8601 calendar date, YYYY-MM-DD: a year of four digits, the month and the day as runs
// of ASCII digits, joined by hyphens, with no spaces inside. False when `t` is not one: "15-6-1980"
// is no ISO date (its year comes last), and gets the form's message.
bool isoDatum(std::string_view t, Datum& d) {
  const auto pomlcka1 = t.find('-');
  const auto pomlcka2 = pomlcka1 == t.npos ? t.npos : t.find('-', pomlcka1 + 1);
  return pomlcka1 == 4 && pomlcka2 != t.npos && t.find('-', pomlcka2 + 1) == t.npos &&
         cislo(t.substr(0, pomlcka1), d.rok) &&
         cislo(t.substr(pomlcka1 + 1, pomlcka2 - pomlcka1 - 1), d.mesic) &&
         cislo(t.substr(pomlcka2 + 1), d.den);
}

}  // namespace

std::variant<Datum, std::string> rozeberDatum(std::string_view text, Jazyk jazyk) {
  const std::string_view t = orizni(text);
  Datum d;
  if (t.find('.') == t.npos && isoDatum(t, d)) return d;
  const auto tecka1 = t.find('.');
  const auto tecka2 = tecka1 == t.npos ? t.npos : t.find('.', tecka1 + 1);
  if (tecka2 == t.npos || t.find('.', tecka2 + 1) != t.npos || !cislo(t.substr(0, tecka1), d.den) ||
      !cislo(bezMezerPoTecce(t.substr(tecka1 + 1, tecka2 - tecka1 - 1)), d.mesic) ||
      !rok(bezMezerPoTecce(t.substr(tecka2 + 1)), d.rok))
    return cli::text(
        TextNastroje::tvarDatumu, jazyk,
        {cli::text(TextNastroje::tvarData, jazyk), cli::text(TextNastroje::tvarIso, jazyk)});
  return d;
}

std::variant<Datum, std::string> rozeberDnes(std::string_view text, Jazyk jazyk) {
  auto rozbor = rozeberDatum(text, jazyk);
  const auto* d = std::get_if<Datum>(&rozbor);
  if (d == nullptr) return rozbor;
  // Every part out of its range, in one message: the fields' bounds as the windows' field rule
  // takes them; today's year up to the last four-digit year.
  Duvody duvody(jazyk);
  duvody.denAMesic(*d);
  constexpr Meze kRokyDneska{kPrvniRok, kNejvyssiDnesniRok};
  if (!vRozsahu(d->rok, kRokyDneska.min, kRokyDneska.max))
    duvody.pridej(Duvody::odDo(cli::text(TextNastroje::rokMusiByt, jazyk), kRokyDneska));
  if (!duvody.text().empty()) return duvody.text();
  const std::int32_t dni = dniVMesici(d->mesic, d->rok);
  if (d->den > dni) {
    // February's length depends on the year; the other months' do not.
    const std::string_view mesic = tabulkaMesicu(jazyk)[static_cast<std::size_t>(d->mesic)];
    if (d->mesic == 2)
      return cli::text(TextNastroje::mesicRokuMaJen, jazyk,
                       {mesic, std::to_string(d->rok), std::to_string(dni)});
    return cli::text(TextNastroje::mesicMaJen, jazyk, {mesic, std::to_string(dni)});
  }
  return rozbor;
}

}  // namespace zorvilka::cli
