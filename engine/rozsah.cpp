// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

#include "engine/katalog.h"

namespace zorvilka {

namespace {

std::string zprava(std::string_view zacatek, std::string_view az, std::int32_t od,
                   std::int32_t po) {
  return std::string(zacatek) + std::to_string(od) + std::string(az) + std::to_string(po);
}

}  // namespace

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni, Jazyk jazyk) {
  const ZpravyRozsahu& z = texty(jazyk).rozsah;
  if (!vRozsahu(d.den, kDny.min, kDny.max)) return zprava(z.den, z.az, kDny.min, kDny.max);
  if (!vRozsahu(d.mesic, kMesice.min, kMesice.max))
    return zprava(z.mesic, z.az, kMesice.min, kMesice.max);
  if (!vRozsahu(d.rok, kPrvniRok, posledni)) return zprava(z.rok, z.az, kPrvniRok, posledni);
  return {};
}

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  return zkontrolujDatum(d, posledni, Jazyk::cs);
}

}  // namespace zorvilka
