// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The field rule.
#include "okno/pole.h"

#include <algorithm>

namespace zorvilka::okno {

Precteno ctiPole(std::string_view t, Meze meze) {
  while (!t.empty() && jeMezera(t.front())) t.remove_prefix(1);
  while (!t.empty() && jeMezera(t.back())) t.remove_suffix(1);
  bool zaporne = false;
  if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
    zaporne = t.front() == '-';
    t.remove_prefix(1);
  }
  if (t.empty()) return {meze.min, Cteni::nerozpoznano};
  // Saturating well past any accepted value, so that any run of digits is a number.
  constexpr std::int64_t kStrop = std::int64_t{1} << 40;
  std::int64_t n = 0;
  for (char c : t) {
    if (c < '0' || c > '9') return {meze.min, Cteni::nerozpoznano};
    n = std::min(n * 10 + (c - '0'), kStrop);
  }
  if (zaporne) n = -n;
  const auto v = static_cast<std::int32_t>(std::clamp<std::int64_t>(n, meze.min, meze.max));
  return {v, v == n ? Cteni::presne : Cteni::upraveno};
}

}  // namespace zorvilka::okno
