// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

#include "engine/katalog.h"

namespace zorvilka {

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni, Jazyk jazyk) {
  const ZpravyRozsahu& z = texty(jazyk).rozsah;
  const auto meze = [](std::string_view zprava, Meze m) {
    return dosad(zprava, {std::to_string(m.min), std::to_string(m.max)});
  };
  std::string zprava;
  const auto pridej = [&](std::string duvod) {
    zprava = zprava.empty() ? std::move(duvod) : dosad(z.dveZpravy, {zprava, duvod});
  };
  if (!vRozsahu(d.den, kDny.min, kDny.max)) pridej(meze(z.den, kDny));
  if (!vRozsahu(d.mesic, kMesice.min, kMesice.max)) pridej(meze(z.mesic, kMesice));
  if (vRozsahu(d.rok, 0, kNejmensiCtyrmistnyRok - 1))
    pridej(dosad(z.ctyrmi, {std::to_string(celyRok(d.rok, posledni)), std::to_string(d.rok)}));
  else if (d.rok < kPrvniRok)
    pridej(dosad(z.drivejsi, {std::to_string(kPrvniRok)}));
  else if (d.rok > posledni)
    pridej(dosad(z.pozdejsi, {std::to_string(posledni)}));
  return zprava;
}

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  return zkontrolujDatum(d, posledni, Jazyk::cs);
}

}  // namespace zorvilka
