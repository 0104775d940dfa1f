// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

namespace zorvilka {

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  if (!vRozsahu(d.den, 1, 31)) return "den musí být 1 až 31";
  if (!vRozsahu(d.mesic, 1, 12)) return "měsíc musí být 1 až 12";
  if (!vRozsahu(d.rok, kPrvniRok, posledni))
    return "rok musí být " + std::to_string(kPrvniRok) + " až " + std::to_string(posledni);
  return {};
}

}  // namespace zorvilka
