// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What each result shows.
#include "vyklad/vysledky.h"

#include "engine/katalog.h"

namespace zorvilka::okno {

// Turns one result of a reading into display text: numbers are formatted in decimal, the rest is
// picked from the texts that textyCteni gives for the language, and the shorter overload passes
// Czech.
std::string hodnota(Co co, const Stav& s, std::int32_t vek, Jazyk jazyk) {
  const TextyCteni t = textyCteni(s, jazyk);
  switch (co) {
    case Co::stastne:
      return std::to_string(s.stastne);
    case Co::vek:
      return std::to_string(vek);
    case Co::rokzivota:
      return std::to_string(s.rokzivota);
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
  // Reached only when co holds no listed enumerator; with no default case, compilers can warn when
  // a new one lacks its branch.
  return {};
}

std::string hodnota(Co co, const Stav& s, std::int32_t vek) {
  return hodnota(co, s, vek, Jazyk::cs);
}

}  // namespace zorvilka::okno
