// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a date written whole, as every front end reads one (vyklad/zapis.h), with the tool's
// messages.
#include "cli/rozbor.h"

#include <cstdint>

#include "cli/texty.h"
#include "engine/katalog.h"
#include "engine/rozsah.h"
#include "vyklad/zapis.h"

namespace zorvilka::cli {

std::variant<Datum, std::string> rozeberDatum(std::string_view text, Jazyk jazyk) {
  if (const auto d = okno::celeDatum(text)) return d->datum;
  return cli::text(
      TextNastroje::tvarDatumu, jazyk,
      {cli::text(TextNastroje::tvarData, jazyk), cli::text(TextNastroje::tvarIso, jazyk)});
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
