// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each result label shows.
#include "okno/rozvrzeni.h"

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

}  // namespace zorvilka::okno
