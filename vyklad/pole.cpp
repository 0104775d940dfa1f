// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The field rule.
#include "vyklad/pole.h"

#include <algorithm>

namespace zorvilka::okno {

Precteno ctiPole(std::string_view t, Meze meze) {
  const auto n = celeCislo(t);
  if (!n) return {meze.min, Cteni::nerozpoznano};
  const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(*n, meze.min, meze.max));
  return {v, v == *n ? Cteni::presne : Cteni::upraveno};
}

}  // namespace zorvilka::okno
