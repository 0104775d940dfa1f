// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A reading as plain text.
#include "engine/popis.h"

#include "engine/pohlavi.h"

namespace zorvilka {

std::string jakoText(const Stav& s, std::int32_t vek) {
  using namespace popisky;
  using std::to_string;
  std::string t;
  t.reserve(320);
  // The views may point into to_string temporaries: these live until the call ends, and append
  // copies their characters into t.
  const auto radek = [&t](std::string_view odsazeni, std::string_view popisek,
                          std::string_view hodnota) {
    t.append(odsazeni).append(popisek);
    // An empty value drops the colon too, so the caption stands alone, as for the kMinulyZivot
    // heading or a text not yet set.
    if (!hodnota.empty()) t.append(": ").append(hodnota);
    t.push_back('\n');
  };
  // Day and month get no leading zero, as in 5.3.1987.
  radek("", kDatumNarozeni, to_string(s.den) + '.' + to_string(s.mesic) + '.' + to_string(s.rok));
  radek("", kStastneCislo, to_string(s.stastne));
  radek("", kVek, to_string(vek));
  radek("", kZnameni, s.textznameni);
  radek("", kCinskyHoroskop, s.textcina);
  radek("", kMinulyZivot, {});
  radek("  ", kKolemRoku, to_string(s.rokzivota));
  radek("  ", kByl, nazevpohlavi(s.pohlavi));
  radek("  ", kNaMiste, s.textmista);
  radek("  ", kPracoval, s.textpovolani);
  return t;
}

}  // namespace zorvilka
