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
  if (!vRozsahu(d.den, kDny.min, kDny.max)) return meze(z.den, kDny);
  if (!vRozsahu(d.mesic, kMesice.min, kMesice.max)) return meze(z.mesic, kMesice);
  if (d.rok < kPrvniRok) return dosad(z.drivejsi, {std::to_string(kPrvniRok)});
  if (d.rok > posledni) return dosad(z.pozdejsi, {std::to_string(posledni)});
  return {};
}

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  return zkontrolujDatum(d, posledni, Jazyk::cs);
}

}  // namespace zorvilka
