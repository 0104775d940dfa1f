// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

namespace zorvilka {

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  if (!vRozsahu(d.den, kDny.min, kDny.max))
    return "den musí být " + std::to_string(kDny.min) + " až " + std::to_string(kDny.max);
  if (!vRozsahu(d.mesic, kMesice.min, kMesice.max))
    return "měsíc musí být " + std::to_string(kMesice.min) + " až " + std::to_string(kMesice.max);
  if (!vRozsahu(d.rok, kPrvniRok, posledni))
    return "rok musí být " + std::to_string(kPrvniRok) + " až " + std::to_string(posledni);
  return {};
}

}  // namespace zorvilka
