// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each result label shows before the first reading.
#include "okno/rozvrzeni.h"

#include "engine/katalog.h"
#include "engine/pohlavi.h"

namespace zorvilka::okno {

std::string_view vychozi(const Vysledek& v, Jazyk j) {
  // The design's starting texts are entries of the engine's tables (numbers stay as they are).
  const auto prvni = [&v](const auto& cs, const auto& preklad) -> std::string_view {
    for (std::size_t i = 0; i < cs.size(); ++i)
      if (cs[i] == v.vychozi) return preklad[i];
    return v.vychozi;
  };
  const TextyEnginu& t = texty(j);
  switch (v.co) {
    case Co::pohlavi:
      return prvni(texty(Jazyk::cs).pohlavi, t.pohlavi);
    case Co::misto:
      return prvni(texty(Jazyk::cs).mista, t.mista);
    case Co::povolani:
      for (std::size_t g = 0; g < t.muzi.size(); ++g)
        for (std::size_t k = 0; k < t.muzi[g].size(); ++k) {
          if (texty(Jazyk::cs).muzi[g][k] == v.vychozi) return t.muzi[g][k];
          if (texty(Jazyk::cs).zeny[g][k] == v.vychozi) return t.zeny[g][k];
        }
      return v.vychozi;
    case Co::znameni:
      return prvni(texty(Jazyk::cs).znameni, t.znameni);
    case Co::cina:
      return prvni(texty(Jazyk::cs).zvirata, t.zvirata);
    case Co::stastne:
    case Co::vek:
    case Co::rokzivota:
      break;
  }
  return v.vychozi;
}

}  // namespace zorvilka::okno
