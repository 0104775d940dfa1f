// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two readings side by side: which of their results the tables give both alike, said in every
// language. Nothing else is said of the pair: no result of its own, no judgement.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/jazyk.h"
#include "vyklad/cteni.h"

namespace zorvilka::okno {

// What two readings can share, in the order they are named: the past life's year, sex, place and
// occupation, the zodiac sign, the Chinese sign and its element.
enum class Spolecne { rokzivota, pohlavi, misto, povolani, znameni, cina, zivel };

// The key by which the page knows each shared result: the reading's JSON key of the result
// shown ("rokzivota", ..., "textcina"), and "zivel" for the Chinese year's element, which the
// page shows in the Chinese sign's facts.
inline constexpr std::string_view kKliceSpolecnych[] = {klicJson(Co::rokzivota),
                                                        klicJson(Co::pohlavi),
                                                        klicJson(Co::misto),
                                                        klicJson(Co::povolani),
                                                        klicJson(Co::znameni),
                                                        klicJson(Co::cina),
                                                        "zivel"};

inline constexpr std::size_t kPocetSpolecnych = std::size(kKliceSpolecnych);
static_assert(static_cast<std::size_t>(Spolecne::zivel) + 1 == kPocetSpolecnych,
              "one key for each result that two readings can share");

// Two read dates side by side.
struct Dvojice {
  std::array<bool, kPocetSpolecnych> spolecne{};  // what both have alike, by Spolecne
  std::string datum;                              // "3. 11. 1992 a 15. 6. 1980"
  // "Obě data sdílejí znamení Blíženci a živel kov." or that they share no result: seen over both
  // readings and heard after them (it has no colon or bracket).
  std::string veta;
  // What Copy puts on the clipboard: both readings' texts, a blank line between them, then the
  // sentence; lines ending in \n.
  std::string text;
};

// The pair of the readings `a` and `b`, which must both have been read (an empty `chyba`).
Dvojice dvojice(const Vyklad& a, const Vyklad& b, Jazyk jazyk);

}  // namespace zorvilka::okno
