// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Occupation of the past life, by sex, occupation group and life type.
#pragma once

#include <array>
#include <string_view>

namespace zorvilka {

// Occupation by group (rows 1..4) and life type (columns 1..7).
using TabulkaPovolani = std::array<std::array<std::string_view, 7>, 4>;

inline constexpr TabulkaPovolani kPovolaniMuze{{
    {"Námořník", "Kopáč", "Kuchař", "Chemik", "Vrah", "Zlatník", "Řezník"},
    {"Kazatel", "Knihovník", "Učitel", "Mnich", "Pastýř", "Bankéř", "Myslivec"},
    {"Stavitel", "Alchymista", "Astrolog", "Badatel", "Inkvizitor", "Zloděj", "Herec"},
    {"Lichvář", "Písař", "Kat", "Hráč", "Šašek", "Voják", "Rybář"},
}};

inline constexpr TabulkaPovolani kPovolaniZeny{{
    {"Pradlena", "Prostitutka", "Tanečnice", "Kramářka", "Porodní bába", "Markytánka", "Léčitelka"},
    {"Hadí žena", "Kněžka", "Dvorní dáma", "Bylinkářka", "Jeptiška", "Umělkyně", "Zlodějka"},
    {"Šlechtična", "Vědma", "Herečka", "Švadlena", "Služebná", "Kejklířka", "Podvodnice"},
    {"Zahradnice", "Učitelka", "Zpěvačka", "Paní k dětem", "Čarodejnice nebo zaříkavačka",
     "Tkadlena", "Žena z vyšší vrstvy"},
}};

// textpovolani from pohlavi, skupina and typ.
void urcipovolani();

}  // namespace zorvilka
