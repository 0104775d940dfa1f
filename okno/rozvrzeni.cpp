// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each result label shows.
#include "okno/rozvrzeni.h"

#include "engine/katalog.h"
#include "engine/pohlavi.h"

namespace zorvilka::okno {

std::string hodnota(Co co, const Stav& s, std::int32_t vek) {
  switch (co) {
    case Co::stastne:
      return std::to_string(s.stastne);
    case Co::vek:
      return std::to_string(vek);
    case Co::rokzivota:
      return std::to_string(s.rokzivota);
    case Co::pohlavi:
      return std::string(nazevpohlavi(s.pohlavi));
    case Co::misto:
      return std::string(s.textmista);
    case Co::povolani:
      return std::string(s.textpovolani);
    case Co::znameni:
      return std::string(s.textznameni);
    case Co::cina:
      return std::string(s.textcina);
  }
  return {};
}

std::string hodnota(Co co, const Stav& s, std::int32_t vek, Jazyk jazyk) {
  const TextyCteni t = textyCteni(s, jazyk);
  switch (co) {
    case Co::stastne:
    case Co::vek:
    case Co::rokzivota:
      return hodnota(co, s, vek);
    case Co::pohlavi:
      return std::string(t.pohlavi);
    case Co::misto:
      return std::string(t.misto);
    case Co::povolani:
      return std::string(t.povolani);
    case Co::znameni:
      return std::string(t.znameni);
    case Co::cina:
      return std::string(t.cina);
  }
  return {};
}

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
