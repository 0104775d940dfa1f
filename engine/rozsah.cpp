// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

#include "engine/cislo.h"
#include "engine/katalog.h"

namespace zorvilka {

std::optional<std::int32_t> kratkyRok(std::string_view text) {
  const auto n = celeCislo(text);
  if (!n || !jeKratkyRok(*n)) return std::nullopt;
  // jeKratkyRok has already held the number to 0..99, so narrowing it to 32 bits loses nothing.
  return static_cast<std::int32_t>(*n);
}

std::string zpravaKratkyRok(std::int32_t kratky, std::int32_t posledni, Jazyk jazyk) {
  // For 92 with a last year of 2026, celyRok tries 2092, finds it too late and gives 1992.
  return dosad(texty(jazyk).rozsah.ctyrmi,
               {std::to_string(celyRok(kratky, posledni)), std::to_string(kratky)});
}

Duvody::Duvody(Jazyk jazyk) : jazyk_(jazyk) {}

void Duvody::pridej(std::string duvod) {
  // The first reason goes in as it is; each later one is set behind the whole text so far, so a
  // third reason joins two already joined.
  text_ = text_.empty() ? std::move(duvod) : dosad(texty(jazyk_).rozsah.dveZpravy, {text_, duvod});
}

std::string Duvody::odDo(std::string_view zprava, Meze m) {
  return dosad(zprava, {std::to_string(m.min), std::to_string(m.max)});
}

void Duvody::denAMesic(const Datum& d) {
  const ZpravyRozsahu& z = texty(jazyk_).rozsah;
  if (!vRozsahu(d.den, kDny.min, kDny.max)) pridej(odDo(z.den, kDny));
  if (!vRozsahu(d.mesic, kMesice.min, kMesice.max)) pridej(odDo(z.mesic, kMesice));
}

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni, Jazyk jazyk) {
  const ZpravyRozsahu& z = texty(jazyk).rozsah;
  Duvody duvody(jazyk);
  duvody.denAMesic(d);
  // This test comes first because 0..99 also lies below kPrvniRok and would otherwise be refused
  // as too early. A negative year such as -5 is not short and gets that message.
  if (jeKratkyRok(d.rok))
    duvody.pridej(zpravaKratkyRok(d.rok, posledni, jazyk));
  else if (d.rok < kPrvniRok)
    duvody.pridej(dosad(z.drivejsi, {std::to_string(kPrvniRok)}));
  else if (d.rok > posledni)
    duvody.pridej(dosad(z.pozdejsi, {std::to_string(posledni)}));
  return duvody.text();
}

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  return zkontrolujDatum(d, posledni, Jazyk::cs);
}

}  // namespace zorvilka
