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

namespace {

// A run of ASCII digits at the start of `t`, taken off it (empty when there is none).
std::string_view beh(std::string_view& t) {
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  const std::string_view r = t.substr(0, n);
  t.remove_prefix(n);
  return r;
}

// `t` without the spaces that may follow a date's dot: U+0020, U+00A0 and U+202F.
std::string_view bezMezer(std::string_view t) {
  for (;;) {
    if (t.starts_with(' '))
      t.remove_prefix(1);
    else if (t.starts_with("\xC2\xA0"))
      t.remove_prefix(2);
    else if (t.starts_with("\xE2\x80\xAF"))
      t.remove_prefix(3);
    else
      return t;
  }
}

// The separator `z` at the start of `t`, taken off it with the spaces after it when `mezery`.
bool oddelovac(std::string_view& t, char z, bool mezery) {
  if (!t.starts_with(z)) return false;
  t.remove_prefix(1);
  if (mezery) t = bezMezer(t);
  return true;
}

}  // namespace

std::optional<std::array<std::string_view, 3>> celeDatum(std::string_view text) {
  // A day and a month have one digit or two; the year any, but four in the ISO form.
  const auto denNeboMesic = [](std::string_view c) { return !c.empty() && c.size() <= 2; };
  std::string_view t = orizni(text);
  const std::string_view prvni = beh(t);
  if (t.empty()) return std::nullopt;
  const char z = t.front();
  const bool iso = z == '-';
  if (iso ? prvni.size() != 4 : (z != '.' && z != '/') || !denNeboMesic(prvni)) return std::nullopt;
  oddelovac(t, z, !iso);
  const std::string_view druha = beh(t);
  if (!denNeboMesic(druha) || !oddelovac(t, z, !iso)) return std::nullopt;
  const std::string_view treti = beh(t);
  if (treti.empty() || !t.empty() || (iso && !denNeboMesic(treti))) return std::nullopt;
  if (iso) return std::array{treti, druha, prvni};
  return std::array{prvni, druha, treti};
}

}  // namespace zorvilka::okno
