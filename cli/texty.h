// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The command-line tool's own texts in every language: one table per language indexed by a key
// that says where the text is used; the Czech table is the tool's own wording. The reading, the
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
inline constexpr std::size_t kPocetTextuNastroje = 45;
using TextyNastroje = std::array<std::string_view, kPocetTextuNastroje>;
// The months by number 1..12 (slot 0 empty), as the message on a month's length names them.
using Mesice = std::array<std::string_view, 13>;

// clang-format off
inline constexpr TextyNastroje kTextyNastrojeCs{
    "Není-li zadáno žádné DATUM, čte data ze standardního vstupu (jedno na řádek).",
    "Zobrazit tuto nápovědu.",
    "Totéž co --help.",
    "Zobrazit informace o verzi.",
    "Vypsat výsledky jako JSON, jeden objekt na řádek (JSON Lines).",
    "Počítat věk k zadanému datu místo dnešního.",
    "Psát v jazyce cs, en nebo sk místo jazyka národního prostředí.",
    "DATUM",
    "Datum narození ve tvaru %1, např. 15.6.1980.",
    "D.M.RRRR",
    "řádek",
    "argument",
    "„",
    "“",
    "řádek je delší než %1 bajtů",
    "datum musí mít tvar %1",
    "rok musí být",
    "%1 roku %2 má jen %3 dní",
    "%1 má jen %2 dní",
    "jazyk musí být cs, en nebo sk",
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
    "čtenář výstupu skončil",
};
inline constexpr TextyNastroje kTextyNastrojeEn{
    "With no DATE, reads the dates from standard input (one per line).",
    "Show this help.",
    "The same as --help.",
    "Show the version.",
    "Write the results as JSON, one object per line (JSON Lines).",
    "Count the age on the given date instead of today.",
    "Write in cs, en or sk instead of the locale's language.",
    "DATE",
    "Date of birth in the form %1, for example 15.6.1980.",
    "D.M.YYYY",
    "line",
    "argument",
    "“",
    "”",
    "the line is longer than %1 bytes",
    "the date must have the form %1",
    "year must be",
    "%1 %2 has only %3 days",
    "%1 has only %2 days",
    "the language must be cs, en or sk",
    "unknown option %1",
    "option %1 needs a value",
    "option %1 takes no value",
    "For help, run %1 --help.",
    "standard output is not open",
    "standard input is not open",
    "cannot read standard input",
    "cannot write to standard output",
    "system error %1 (%2)",
    "no space left on the device",
    "disk quota exceeded",
    "the file is too large",
    "input/output error",
    "it is a directory",
    "not open for reading",
    "not open for writing",
    "permission denied",
    "operation not permitted",
    "the input does not allow it",
    "the output does not allow it",
    "no such device",
    "out of memory",
    "read-only file system",
    "the connection was reset",
    "the reader of the output has gone",
};
inline constexpr TextyNastroje kTextyNastrojeSk{
    "Ak nie je zadaný žiadny DÁTUM, číta dátumy zo štandardného vstupu (jeden na riadok).",
    "Zobraziť tohto pomocníka.",
    "To isté ako --help.",
    "Zobraziť informácie o verzii.",
    "Vypísať výsledky ako JSON, jeden objekt na riadok (JSON Lines).",
    "Počítať vek k zadanému dátumu namiesto dnešného.",
    "Písať v jazyku cs, en alebo sk namiesto jazyka miestnych nastavení.",
    "DÁTUM",
    "Dátum narodenia v tvare %1, napr. 15.6.1980.",
    "D.M.RRRR",
    "riadok",
    "argument",
    "„",
    "“",
    "riadok je dlhší ako %1 bajtov",
    "dátum musí mať tvar %1",
    "rok musí byť",
    "%1 roku %2 má len %3 dní",
    "%1 má len %2 dní",
    "jazyk musí byť cs, en alebo sk",
    "neznáma voľba %1",
    "pri voľbe %1 chýba hodnota",
    "voľba %1 neprijíma hodnotu",
    "Pomocníka vypíše %1 --help.",
    "štandardný výstup nie je otvorený",
    "štandardný vstup nie je otvorený",
    "nedá sa čítať štandardný vstup",
    "nedá sa zapisovať na štandardný výstup",
    "systémová chyba %1 (%2)",
    "na zariadení nie je voľné miesto",
    "prekročená disková kvóta",
    "súbor je príliš veľký",
    "chyba vstupu/výstupu",
    "je to adresár",
    "nie je otvorený na čítanie",
    "nie je otvorený na zápis",
    "prístup zamietnutý",
    "operácia nie je povolená",
    "vstup to neumožňuje",
    "výstup to neumožňuje",
    "zariadenie neexistuje",
    "nedostatok pamäte",
    "systém súborov je len na čítanie",
    "spojenie bolo prerušené",
    "čitateľ výstupu skončil",
};

inline constexpr Mesice kMesiceCs{
    "", "leden", "únor", "březen", "duben", "květen", "červen",
    "červenec", "srpen", "září", "říjen", "listopad", "prosinec"};
inline constexpr Mesice kMesiceEn{
    "", "January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};
inline constexpr Mesice kMesiceSk{
    "", "január", "február", "marec", "apríl", "máj", "jún",
    "júl", "august", "september", "október", "november", "december"};
// clang-format on

// Every table has a text in every slot where the Czech one has one, and the Czech one in every
// slot but the months' slot 0.
template <std::size_t N>
constexpr bool uplne(const std::array<std::string_view, N>& t, std::size_t prazdnych) {
  std::size_t n = 0;
  for (std::string_view s : t) n += s.empty() ? 1 : 0;
  return n == prazdnych;
}
static_assert(uplne(kTextyNastrojeCs, 0) && uplne(kTextyNastrojeEn, 0) &&
                  uplne(kTextyNastrojeSk, 0),
              "every text of the tool must be there in every language");
static_assert(uplne(kMesiceCs, 1) && uplne(kMesiceEn, 1) && uplne(kMesiceSk, 1) &&
                  kMesiceCs[0].empty() && kMesiceEn[0].empty() && kMesiceSk[0].empty(),
              "twelve months in every language, from slot 1");
static_assert(static_cast<std::size_t>(TextNastroje::chybaEpipe) + 1 == kPocetTextuNastroje,
              "one key for each slot");

constexpr const TextyNastroje& tabulkaNastroje(Jazyk j) {
  return j == Jazyk::en ? kTextyNastrojeEn : j == Jazyk::sk ? kTextyNastrojeSk : kTextyNastrojeCs;
}
constexpr const Mesice& tabulkaMesicu(Jazyk j) {
  return j == Jazyk::en ? kMesiceEn : j == Jazyk::sk ? kMesiceSk : kMesiceCs;
}

// One of the tool's texts in `j`.
constexpr std::string_view text(TextNastroje t, Jazyk j) {
  return tabulkaNastroje(j)[static_cast<std::size_t>(t)];
}

// The text `t` in `j` with "%1", "%2"... (up to %9) replaced by `hodnoty` in their order.
inline std::string text(TextNastroje t, Jazyk j, std::initializer_list<std::string_view> hodnoty) {
  const std::string_view vzor = text(t, j);
  std::string ven;
  for (std::size_t i = 0; i < vzor.size(); ++i) {
    const std::size_t k = i + 1 < vzor.size() ? static_cast<std::size_t>(vzor[i + 1] - '1') : 9;
    if (vzor[i] == '%' && k < hodnoty.size()) {
      ven += hodnoty.begin()[k];
      ++i;
    } else {
      ven += vzor[i];
    }
  }
  return ven;
}

}  // namespace zorvilka::cli
