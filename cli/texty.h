// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's own texts in every language: the Czech table is the tool's own wording,
// the others its translations from the PO files of po/, indexed by a key that says where the
// text is used. The reading, the
// range messages of a birth date and the program's description come from the engine's and the
// window's catalogues. The words that recur are in engine/slovnik.md.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka::cli {

// "%1", "%2"... in a text stand for the values the code puts in, in their order.
enum class TextNastroje {
  // The help.
  popisVstupu,
  rokyNarozeni,
  manualovaStranka,
  volbaNapoveda,
  volbaNapovedaVse,
  volbaVerze,
  volbaJson,
  volbaDnes,
  volbaJazyk,
  jmenoArgumentu,
  popisArgumentu,
  tvarData,
  // Where a refused text came from, and the quotes that echo it.
  radek,
  argument,
  uvozovkyZacatek,
  uvozovkyKonec,
  // Why a text is refused.
  radekDlouhy,
  tvarDatumu,
  rokMusiByt,
  mesicRokuMaJen,
  mesicMaJen,
  jazykMusiByt,
  // A wrong command line.
  neznamaVolba,
  chybiHodnota,
  neprijimaHodnotu,
  napovedaVypise,
  // The streams.
  vystupZavren,
  vstupZavren,
  nelzeCist,
  nelzeZapsat,
  systemovaChyba,
  // Why a read or write failed, by errno value (see kChybyProudu); for output where it reads
  // differently.
  chybaEnospc,
  chybaEdquot,
  chybaEfbig,
  chybaEio,
  chybaEisdir,
  chybaEbadf,
  chybaEbadfVystup,
  chybaEacces,
  chybaEperm,
  chybaEinval,
  chybaEinvalVystup,
  chybaEnxio,
  chybaEnomem,
  chybaErofs,
  chybaEconnreset,
  chybaEpipe,
};
inline constexpr std::size_t kPocetTextuNastroje = 47;
using TextyNastroje = std::array<std::string_view, kPocetTextuNastroje>;
// The months by number 1..12 (slot 0 empty), as the message on a month's length names them.
using Mesice = std::array<std::string_view, 13>;

// clang-format off
inline constexpr TextyNastroje kTextyNastrojeCs{
    "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).",
    "Rok narození musí být od %1 do letošního roku (nejvýše %2), psaný čtyřmi číslicemi.",
    "Klíče výstupu JSON a vše ostatní vysvětluje manuálová stránka: man %1",
    "Zobrazit tuto nápovědu.",
    "Totéž co --help.",
    "Zobrazit informace o verzi.",
    "Vypsat výsledky jako JSON, jeden objekt na řádek (JSON Lines).",
    "Počítat věk k zadanému datu místo dnešního.",
    "Psát v daném jazyce místo jazyka národního prostředí.",
    "DATUM",
    "Datum narození ve tvaru %1, např. 15.6.1980.",
    "D.M.RRRR",
    "řádek",
    "argument",
    "„",
    "“",
    "řádek je delší než %1 bajtů",
    "datum musí mít tvar %1",
    "rok musí být od %1 do %2",
    "%1 roku %2 má jen %3 dní",
    "%1 má jen %2 dní",
    "jazyk musí být jeden z: %1",
    "neznámá volba %1",
    "u volby %1 chybí hodnota",
    "volba %1 nepřijímá hodnotu",
    "Nápovědu vypíše %1 --help.",
    "standardní výstup není otevřen",
    "standardní vstup není otevřen",
    "nelze číst standardní vstup",
    "nelze zapsat na standardní výstup",
    "systémová chyba %1 (%2)",
    "na zařízení není volné místo",
    "překročena disková kvóta",
    "soubor je příliš velký",
    "chyba vstupu/výstupu",
    "je to adresář",
    "není otevřen pro čtení",
    "není otevřen pro zápis",
    "přístup odepřen",
    "operace není povolena",
    "vstup to neumožňuje",
    "výstup to neumožňuje",
    "zařízení neexistuje",
    "nedostatek paměti",
    "systém souborů je jen pro čtení",
    "spojení bylo přerušeno",
    "roura byla přerušena",
};

inline constexpr Mesice kMesiceCs{
    "", "leden", "únor", "březen", "duben", "květen", "červen",
    "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
// clang-format on
static_assert(static_cast<std::size_t>(TextNastroje::chybaEpipe) + 1 == kPocetTextuNastroje,
              "one key for each slot");

// Where each table's texts are used, as the PO files' contexts say it to translators.
inline constexpr std::string_view kKontextNastroje = "command-line tool";
inline constexpr std::string_view kKontextMesice = "month";

struct TextyNastrojeJazyka {
  TextyNastroje texty;
  Mesice mesice;
};
inline constexpr auto kTextyNastroje = vKazdemJazyce([](Jazyk j) consteval {
  return TextyNastrojeJazyka{preloz(kKontextNastroje, kTextyNastrojeCs, j),
                             preloz(kKontextMesice, kMesiceCs, j)};
});

constexpr const Mesice& tabulkaMesicu(Jazyk j) {
  return kTextyNastroje[index(j)].mesice;
}

// One of the tool's texts in `j`.
constexpr std::string_view text(TextNastroje t, Jazyk j) {
  return kTextyNastroje[index(j)].texty[static_cast<std::size_t>(t)];
}

// The text `t` in `j` with "%1", "%2"... replaced by `hodnoty` in their order.
inline std::string text(TextNastroje t, Jazyk j, std::initializer_list<std::string_view> hodnoty) {
  return dosad(text(t, j), hodnoty);
}

// The codes of every language, joined by `oddelovac`: "cs, en, sk".
inline std::string kodyJazyku(std::string_view oddelovac) {
  std::string t;
  for (Jazyk j : kJazyky) t.append(t.empty() ? "" : oddelovac).append(kodJazyka(j));
  return t;
}

}  // namespace zorvilka::cli
