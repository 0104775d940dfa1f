// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each result shows.
#include "vyklad/vysledky.h"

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

}  // namespace zorvilka::okno
