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
  tvarIso,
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
inline constexpr std::size_t kPocetTextuNastroje = 48;
using TextyNastroje = std::array<std::string_view, kPocetTextuNastroje>;
// The months by number 1..12 (slot 0 empty), as the message on a month's length names them.
using Mesice = std::array<std::string_view, 13>;

// clang-format off
inline constexpr TextyNastroje kTextyNastrojeCs{
    "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).",
    "Rok narození musí být od %1 do letošního roku (nejvýše %2), psaný čtyřmi číslicemi.",
    "Klíče výstupu JSON a\xC2\xA0" "vše ostatní vysvětluje manuálová stránka: man %1",
    "Zobrazit tuto nápovědu.",
    "Totéž co --help.",
    "Zobrazit informace o verzi.",
    "Vypsat výsledky jako JSON, jeden objekt na řádek (JSON Lines).",
    "Počítat věk k\xC2\xA0" "zadanému datu místo dnešního.",
    "Psát v\xC2\xA0" "daném jazyce místo jazyka národního prostředí.",
    "DATUM",
    "Datum narození ve tvaru %1 (např. 15.6.1980) nebo %2 (1980-06-15).",
    "D.M.RRRR",
    "RRRR-MM-DD",
    "řádek",
    "argument",
    "„",
    "“",
    "řádek je delší než %1 bajtů",
    "datum musí mít tvar %1 nebo %2",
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

// For translators, by key: where each text appears and what it looks like there (the PO file's
// comment on the entry).
inline constexpr std::array<std::string_view, kPocetTextuNastroje> kPoznamkyNastroje{
    "--help, under the usage line: \"Není-li zadáno žádné DATUM, čte data ze standardního vstupu "
    "(jedno na řádek).\"",
    "--help: %1 the first year, %2 the last; \"Rok narození musí být od 1900 do letošního roku "
    "(nejvýše 2099), psaný čtyřmi číslicemi.\"",
    "--help, its last line: %1 the command; \"Klíče výstupu JSON a vše ostatní vysvětluje "
    "manuálová stránka: man zorvilka-cli\"",
    "--help, the option -h, --help",
    "--help-all, hidden from the help; Qt's tools have it",
    "--help, the option -v, --version",
    "--help, the option --json",
    "--help, the option --today <D.M.RRRR>",
    "--help, the option --lang <cs|en|sk|uk>",
    "--help: the positional argument's name, in capitals as a placeholder: \"[DATUM...]\", "
    "\"DATUM\"",
    "--help, beside the argument's name: %1 the form D.M.RRRR, %2 the ISO form; \"Datum "
    "narození ve tvaru D.M.RRRR (např. 15.6.1980) nebo RRRR-MM-DD (1980-06-15).\"",
    "the date's form in the help and in messages: D day, M month, RRRR the year's four digits",
    "the ISO date's form in the help and in messages: RRRR the year, MM the month, DD the day",
    "where a refused date came from, in a message: \"zorvilka-cli: řádek 3: „45.6.1980“: ...\"",
    "where a refused date came from, in a message: \"zorvilka-cli: argument 1: „45.6.1980“: "
    "...\"",
    "the opening quote around an echoed text: „45.6.1980“",
    "the closing quote around an echoed text: „45.6.1980“",
    "why a line is refused: %1 a number of bytes; \"zorvilka-cli: řádek 2: „1111...“: řádek je "
    "delší než 4096 bajtů\"",
    "why a text is refused: %1 D.M.RRRR, %2 RRRR-MM-DD; \"zorvilka-cli: řádek 1: „15/6/1980“: "
    "datum musí mít tvar D.M.RRRR nebo RRRR-MM-DD\"",
    "--today's year out of range: %1 the first year, %2 the last; \"zorvilka-cli: --today: "
    "„1.1.1850“: rok musí být od 1900 do 9999\"",
    "--today's February too short: %1 the month (nominative), %2 the year, %3 its days; "
    "\"zorvilka-cli: --today: „30.2.2024“: únor roku 2024 má jen 29 dní\"",
    "--today's month too short: %1 the month (nominative), %2 its days; \"zorvilka-cli: "
    "--today: „31.4.2024“: duben má jen 30 dní\"",
    "--lang with a code of no language: %1 the codes; \"zorvilka-cli: --lang: „de“: jazyk musí "
    "být jeden z: cs, en, …\"",
    "a wrong command line: %1 the option, quoted; \"zorvilka-cli: neznámá volba „--jsn“\"",
    "a wrong command line: %1 the option, quoted; \"zorvilka-cli: u volby „--today“ chybí "
    "hodnota\"",
    "a wrong command line: %1 the option, quoted; \"zorvilka-cli: volba „--json“ nepřijímá "
    "hodnotu\"",
    "the line under a wrong command line: %1 the command; \"Nápovědu vypíše zorvilka-cli "
    "--help.\"",
    "a message when the tool starts: \"zorvilka-cli: standardní výstup není otevřen\"",
    "a message when the tool starts: \"zorvilka-cli: standardní vstup není otevřen\"",
    "a failed read, before its cause: \"zorvilka-cli: nelze číst standardní vstup: je to "
    "adresář\"",
    "a failed write, before its cause: \"zorvilka-cli: nelze zapsat na standardní výstup: na "
    "zařízení není volné místo\"",
    "a cause the tool has no words for: %1 its number, %2 the C library's words for it; "
    "\"systémová chyba 67 (Link has been severed)\"",
    "the cause of a failed write (ENOSPC), after a colon, in lower case",
    "the cause of a failed write (EDQUOT), after a colon, in lower case",
    "the cause of a failed write (EFBIG), after a colon, in lower case",
    "the cause of a failed read or write (EIO), after a colon, in lower case",
    "the cause of a failed read (EISDIR), after a colon, in lower case",
    "the cause of a failed read (EBADF: input not open for reading), after a colon",
    "the cause of a failed write (EBADF: output not open for writing), after a colon",
    "the cause of a failed read or write (EACCES), after a colon, in lower case",
    "the cause of a failed read or write (EPERM), after a colon, in lower case",
    "the cause of a failed read (EINVAL: the input does not allow it), after a colon",
    "the cause of a failed write (EINVAL: the output does not allow it), after a colon",
    "the cause of a failed read or write (ENXIO), after a colon, in lower case",
    "the cause of a failed read or write (ENOMEM), after a colon, in lower case",
    "the cause of a failed write (EROFS), after a colon, in lower case",
    "the cause of a failed read or write (ECONNRESET), after a colon, in lower case",
    "the cause of a failed write (EPIPE) when SIGPIPE is ignored, after a colon",
};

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

// The codes of every language, joined by `oddelovac`: "cs, en, …".
inline std::string kodyJazyku(std::string_view oddelovac) {
  std::string t;
  for (Jazyk j : kJazyky) t.append(t.empty() ? "" : oddelovac).append(kodJazyka(j));
  return t;
}

}  // namespace zorvilka::cli
