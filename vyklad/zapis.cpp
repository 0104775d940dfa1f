// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A whole date written in one text.
#include "vyklad/zapis.h"

#include <algorithm>
#include <cstdint>

#include "engine/cislo.h"

namespace zorvilka::okno {

namespace {

// A run of ASCII digits at the start of `t`, taken off it (empty when there is none).
std::string_view beh(std::string_view& t) {
  std::size_t n = 0;
  while (n < t.size() && t[n] >= '0' && t[n] <= '9') ++n;
  const std::string_view r = t.substr(0, n);
  t.remove_prefix(n);
  return r;
}

// The separator `z` at the start of `t`, taken off it, and with it the spaces that may follow
// it when `mezery`: U+0020, U+00A0 and U+202F.
bool oddelovac(std::string_view& t, char z, bool mezery) {
  if (!t.starts_with(z)) return false;
  t.remove_prefix(1);
  while (mezery) {
    if (t.starts_with(' '))
      t.remove_prefix(1);
    else if (t.starts_with("\xC2\xA0"))
      t.remove_prefix(2);
    else if (t.starts_with("\xE2\x80\xAF"))
      t.remove_prefix(3);
    else
      break;
  }
  return true;
}

// A day's or a month's digits: one or two after any leading zeros.
bool denNeboMesic(std::string_view c) {
  return !c.empty() && c.size() - std::min(c.find_first_not_of('0'), c.size()) <= 2;
}

std::int32_t cislo(std::string_view c) {
  return static_cast<std::int32_t>(std::min<std::int64_t>(*cislice(c), INT32_MAX));
}

}  // namespace

std::optional<CeleDatum> celeDatum(std::string_view text) {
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
  const std::array casti = iso ? std::array{treti, druha, prvni} : std::array{prvni, druha, treti};
  return CeleDatum{casti, {cislo(casti[0]), cislo(casti[1]), cislo(casti[2])}};
}

std::array<std::string_view, 3> poleOdkazu(std::string_view text) {
  if (const auto d = celeDatum(text)) return d->casti;
  const auto tecka1 = text.find('.');
  if (tecka1 == text.npos) return {text, {}, {}};
  const auto tecka2 = text.find('.', tecka1 + 1);
  if (tecka2 == text.npos) return {text.substr(0, tecka1), text.substr(tecka1 + 1), {}};
  return {text.substr(0, tecka1), text.substr(tecka1 + 1, tecka2 - tecka1 - 1),
          text.substr(tecka2 + 1)};
}

}  // namespace zorvilka::okno
