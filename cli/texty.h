// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's own texts in every language: the Czech table is the tool's own wording,
// the others its translations from the PO files of po/, indexed by a key that says where the
// text is used. The reading, the range messages of a birth date and the program's description
// come from the engine's and the front ends' catalogues, a wrong command line and the quotes
// from qt/texty.h. The words that recur are in engine/slovnik.md.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/jazyk.h"

namespace zorvilka::cli {

// "%1", "%2"... in a text stand for the values the code puts in, in their order.
enum class TextNastroje {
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
  tvarIso,
  radek,
  argument,
  radekDlouhy,
  tvarDatumu,
  rokMusiByt,
  mesicRokuMaJen,
  mesicMaJen,
  jazykMusiByt,
  vystupZavren,
  vstupZavren,
  nelzeCist,
  nelzeZapsat,
  systemovaChyba,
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

inline constexpr Zaznam<TextNastroje> kTextyNastrojeCs[] = {
    // The help.
    {TextNastroje::popisVstupu,
     "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).",
     "--help, under the usage line: \"Není-li zadáno žádné DATUM, čte data ze standardního vstupu "
     "(jedno na řádek).\""},
    {TextNastroje::rokyNarozeni,
     "Rok narození musí být od %1 do letošního roku (nejvýše %2), psaný čtyřmi číslicemi.",
     "--help: %1 the first year, %2 the last; \"Rok narození musí být od 1900 do letošního roku "
     "(nejvýše 2099), psaný čtyřmi číslicemi.\""},
    {TextNastroje::manualovaStranka,
     "Klíče výstupu JSON a\xC2\xA0"
     "vše ostatní vysvětluje manuálová stránka: man %1",
     "--help, its last line: %1 the command; \"Klíče výstupu JSON a vše ostatní vysvětluje "
     "manuálová stránka: man zorvilka-cli\""},
    {TextNastroje::volbaNapoveda, "Zobrazit tuto nápovědu.", "--help, the option -h, --help"},
    {TextNastroje::volbaNapovedaVse, "Totéž co --help.",
     "--help-all, hidden from the help; Qt's tools have it"},
    {TextNastroje::volbaVerze, "Zobrazit informace o\u00A0verzi.",
     "--help, the option -v, --version"},
    {TextNastroje::volbaJson, "Vypsat výsledky jako JSON, jeden objekt na řádek (JSON Lines).",
     "--help, the option --json"},
    {TextNastroje::volbaDnes,
     "Počítat věk k\xC2\xA0"
     "zadanému datu místo dnešního.",
     "--help, the option --today <D.M.RRRR>"},
    {TextNastroje::volbaJazyk,
     "Psát v\xC2\xA0"
     "daném jazyce místo jazyka národního prostředí.",
     "--help, the option --lang <cs|en|…>"},
    {TextNastroje::jmenoArgumentu, "DATUM",
     "--help: the positional argument's name, in capitals as a placeholder: \"[DATUM...]\", "
     "\"DATUM\""},
    {TextNastroje::popisArgumentu,
     "Datum narození ve tvaru %1 (např. 15.6.1980) nebo %2 (1980-06-15).",
     "--help, beside the argument's name: %1 the form D.M.RRRR, %2 the ISO form; \"Datum narození "
     "ve tvaru D.M.RRRR (např. 15.6.1980) nebo RRRR-MM-DD (1980-06-15).\""},
    {TextNastroje::tvarData, "D.M.RRRR",
     "the date's form in the help and in messages: D day, M month, RRRR the year's four digits"},
    {TextNastroje::tvarIso, "RRRR-MM-DD",
     "the ISO date's form in the help and in messages: RRRR the year, MM the month, DD the day"},
    // Where a refused text came from.
    {TextNastroje::radek, "řádek",
     "where a refused date came from, in a message: \"zorvilka-cli: řádek 3: „45.6.1980“: ...\""},
    {TextNastroje::argument, "argument",
     "where a refused date came from, in a message: \"zorvilka-cli: argument 1: „45.6.1980“: "
     "...\""},
    // Why a text is refused.
    {TextNastroje::radekDlouhy, "řádek je delší než %1 bajtů",
     "why a line is refused: %1 a number of bytes; \"zorvilka-cli: řádek 2: „1111...“: řádek je "
     "delší než 4096 bajtů\""},
    {TextNastroje::tvarDatumu, "datum musí mít tvar %1 nebo %2",
     "why a text is refused: %1 D.M.RRRR, %2 RRRR-MM-DD; \"zorvilka-cli: řádek 1: „15-6-1980“: "
     "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\""},
    {TextNastroje::rokMusiByt, "rok musí být od %1 do %2",
     "--today's year out of range: %1 the first year, %2 the last; \"zorvilka-cli: --today: "
     "„1.1.1850“: rok musí být od 1900 do 9999\""},
    {TextNastroje::mesicRokuMaJen, "%1 roku %2 má jen %3 dní",
     "--today's February too short: %1 the month (nominative), %2 the year, %3 its days; "
     "\"zorvilka-cli: --today: „30.2.2024“: únor roku 2024 má jen 29 dní\""},
    {TextNastroje::mesicMaJen, "%1 má jen %2 dní",
     "--today's month too short: %1 the month (nominative), %2 its days; \"zorvilka-cli: --today: "
     "„31.4.2024“: duben má jen 30 dní\""},
    {TextNastroje::jazykMusiByt, "jazyk musí být jeden z\u00A0těchto: %1",
     "--lang with a code of no language: %1 the codes; \"zorvilka-cli: --lang: „de“: jazyk musí "
     "být jeden z těchto: cs, en, …\""},
    // The streams.
    {TextNastroje::vystupZavren, "standardní výstup není otevřen",
     "a message when the tool starts: \"zorvilka-cli: standardní výstup není otevřen\""},
    {TextNastroje::vstupZavren, "standardní vstup není otevřen",
     "a message when the tool starts: \"zorvilka-cli: standardní vstup není otevřen\""},
    {TextNastroje::nelzeCist, "nelze číst standardní vstup",
     "a failed read, before its cause: \"zorvilka-cli: nelze číst standardní vstup: je to "
     "adresář\""},
    {TextNastroje::nelzeZapsat, "nelze zapsat na standardní výstup",
     "a failed write, before its cause: \"zorvilka-cli: nelze zapsat na standardní výstup: na "
     "zařízení není volné místo\""},
    {TextNastroje::systemovaChyba, "systémová chyba %1 (%2)",
     "a cause the tool has no words for: %1 its number, %2 the C library's words for it; "
     "\"systémová chyba 67 (Link has been severed)\""},
    // Why a read or write failed, by errno value (see kChybyProudu); for output where it reads
    // differently.
    // differently.
    {TextNastroje::chybaEnospc, "na zařízení není volné místo",
     "the cause of a failed write (ENOSPC), after a colon, in lower case"},
    {TextNastroje::chybaEdquot, "překročena disková kvóta",
     "the cause of a failed write (EDQUOT), after a colon, in lower case"},
    {TextNastroje::chybaEfbig, "soubor je příliš velký",
     "the cause of a failed write (EFBIG), after a colon, in lower case"},
    {TextNastroje::chybaEio, "chyba vstupu/výstupu",
     "the cause of a failed read or write (EIO), after a colon, in lower case"},
    {TextNastroje::chybaEisdir, "je to adresář",
     "the cause of a failed read (EISDIR), after a colon, in lower case"},
    {TextNastroje::chybaEbadf, "není otevřen pro čtení",
     "the cause of a failed read (EBADF: input not open for reading), after a colon"},
    {TextNastroje::chybaEbadfVystup, "není otevřen pro zápis",
     "the cause of a failed write (EBADF: output not open for writing), after a colon"},
    {TextNastroje::chybaEacces, "přístup odepřen",
     "the cause of a failed read or write (EACCES), after a colon, in lower case"},
    {TextNastroje::chybaEperm, "operace není povolena",
     "the cause of a failed read or write (EPERM), after a colon, in lower case"},
    {TextNastroje::chybaEinval, "vstup to neumožňuje",
     "the cause of a failed read (EINVAL: the input does not allow it), after a colon"},
    {TextNastroje::chybaEinvalVystup, "výstup to neumožňuje",
     "the cause of a failed write (EINVAL: the output does not allow it), after a colon"},
    {TextNastroje::chybaEnxio, "zařízení neexistuje",
     "the cause of a failed read or write (ENXIO), after a colon, in lower case"},
    {TextNastroje::chybaEnomem, "nedostatek paměti",
     "the cause of a failed read or write (ENOMEM), after a colon, in lower case"},
    {TextNastroje::chybaErofs, "systém souborů je jen pro čtení",
     "the cause of a failed write (EROFS), after a colon, in lower case"},
    {TextNastroje::chybaEconnreset, "spojení bylo přerušeno",
     "the cause of a failed read or write (ECONNRESET), after a colon, in lower case"},
    {TextNastroje::chybaEpipe, "roura byla přerušena",
     "the cause of a failed write (EPIPE) when SIGPIPE is ignored, after a colon"},
};
static_assert(poKlicich(kTextyNastrojeCs), "the tool's texts in the order of their keys");

// The months by number 1..12 (slot 0 empty), as the message on a month's length names them.
using Mesice = std::array<std::string_view, 13>;
// clang-format off
inline constexpr Mesice kMesiceCs{
    "", "leden", "únor", "březen", "duben", "květen", "červen",
    "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
// clang-format on

// Where each table's texts are used, as the PO files' contexts say it to translators.
inline constexpr std::string_view kKontextNastroje = "command-line tool";
inline constexpr std::string_view kKontextMesice = "month";

struct TextyNastrojeJazyka {
  std::array<std::string_view, std::size(kTextyNastrojeCs)> texty;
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

// The codes of every language, joined by `oddelovac`: "cs, en, …".
inline std::string kodyJazyku(std::string_view oddelovac) {
  std::string t;
  for (Jazyk j : kJazyky) t.append(t.empty() ? "" : oddelovac).append(kodJazyka(j));
  return t;
}

}  // namespace zorvilka::cli
