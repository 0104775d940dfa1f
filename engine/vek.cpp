// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The age.
#include "engine/vek.h"

namespace zorvilka {

std::int32_t vek(std::int32_t den, std::int32_t mesic, std::int32_t rok, Datum dnes) {
  std::int32_t roky = dnes.rok - rok - 1;
  if (mesic < dnes.mesic) ++roky;
  if (mesic == dnes.mesic && dnes.den >= den) ++roky;
  return roky < 0 ? 0 : roky;
}

}  // namespace zorvilka
