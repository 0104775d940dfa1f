// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of both programs' command lines in every language: a refused command line and the
// quotes that echo a text in a message. The Czech table is the programs' own wording, the others
// its translations from the PO files of po/, indexed by a key that says where the text is used.
// No Qt here, so that the echo and the translations' template can use them.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka {

// "%1" in a text stands for the value the code puts in.
enum class TextVoleb {
  uvozovkyZacatek,
  uvozovkyKonec,
  neznamaVolba,
  chybiHodnota,
  neprijimaHodnotu,
  napovedaVypise,
};

inline constexpr Zaznam<TextVoleb> kTextyVolebCs[] = {
    // The quotes that echo a refused text.
    {TextVoleb::uvozovkyZacatek, "„", "the opening quote around an echoed text: „45.6.1980“"},
    {TextVoleb::uvozovkyKonec, "“", "the closing quote around an echoed text: „45.6.1980“"},
    // A wrong command line.
    {TextVoleb::neznamaVolba, "neznámá volba %1",
     "a wrong command line: %1 the option, quoted; \"zorvilka-cli: neznámá volba „--jsn“\""},
    {TextVoleb::chybiHodnota, "u\u00A0volby %1 chybí hodnota",
     "a wrong command line: %1 the option, quoted; \"zorvilka-cli: u\u00A0volby „--today“ chybí "
     "hodnota\""},
    {TextVoleb::neprijimaHodnotu, "volba %1 nepřijímá hodnotu",
     "a wrong command line: %1 the option, quoted; \"zorvilka-cli: volba „--json“ nepřijímá "
     "hodnotu\""},
    {TextVoleb::napovedaVypise, "Nápovědu vypíše %1 --help.",
     "the line under a wrong command line: %1 the command; \"Nápovědu vypíše zorvilka-cli "
     "--help.\""},
};
static_assert(poKlicich(kTextyVolebCs), "the command line's texts in the order of their keys");

// Where the texts are used, as the PO files' context says it to translators: the tool's, whose
// messages the window program's command line shares.
inline constexpr std::string_view kKontextVoleb = "command-line tool";

inline constexpr auto kTextyVoleb =
    vKazdemJazyce([](Jazyk j) consteval { return preloz(kKontextVoleb, kTextyVolebCs, j); });

// One of the command line's texts in `j`.
constexpr std::string_view text(TextVoleb t, Jazyk j) {
  return kTextyVoleb[index(j)][static_cast<std::size_t>(t)];
}

// The text `t` in `j` with "%1" replaced by `hodnoty`.
inline std::string text(TextVoleb t, Jazyk j, std::initializer_list<std::string_view> hodnoty) {
  return dosad(text(t, j), hodnoty);
}

}  // namespace zorvilka
