// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The accepted birth dates.
#include "engine/rozsah.h"

namespace zorvilka {

std::string zkontrolujDatum(const Datum& d, std::int32_t posledni) {
  if (!vRozsahu(d.den, 1, 31)) return "den musí být od 1 do 31";
  if (!vRozsahu(d.mesic, 1, 12)) return "měsíc musí být od 1 do 12";
  if (d.rok < kPrvniRok) return "rok narození nesmí být dřívější než " + std::to_string(kPrvniRok);
  if (d.rok > posledni) return "rok narození nesmí být pozdější než " + std::to_string(posledni);
  return {};
}

}  // namespace zorvilka
