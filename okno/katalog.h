// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The front ends' texts in every language: the captions and the window's own texts, one table per
// language indexed by a key that says where the text is used; the Czech tables are the texts of
// popis.h. The words that recur, and why they read as they do, are in engine/slovnik.md.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/jazyk.h"
#include "okno/popis.h"

namespace zorvilka::okno {

// The captions, in the order of the window from the top.
enum class Popisek {
  datumNarozeni,
  den,
  mesic,
  rok,
  stastneCislo,
  vek,
  znameni,
  cinskyHoroskop,
  minulyZivot,
  kolemRoku,
  byl,
  naMiste,
  pracoval,
};
inline constexpr std::size_t kPocetPopisku = 13;
using Popisky = std::array<std::string_view, kPocetPopisku>;

// The window's own texts and the words of the spoken announcement.
enum class Text {
  titulek,
  ok,
  vekNeznamy,
  kopirovat,
  oProgramu,
  oProgramuTitulek,
  podekovani,
  spoluprace,
  podekovaniJmeno,
  podekovaniPopis,
  popisProgramu,
  licence,
  dnesJe,
  ohlaseniDatum,
  ohlaseniStastne,
  ohlaseniVek,
  ohlaseniZnameni,
  ohlaseniCina,
  ohlaseniKolemRoku,
  ohlaseniMuz,
  ohlaseniZena,
  ohlaseniMisto,
  ohlaseniPovolani,
};
inline constexpr std::size_t kPocetTextu = 23;
using TextyOkna = std::array<std::string_view, kPocetTextu>;

// clang-format off
inline constexpr Popisky kPopiskyCs{
    popisky::kDatumNarozeni, popisky::kDen, popisky::kMesic, popisky::kRok,
    popisky::kStastneCislo, popisky::kVek, popisky::kZnameni, popisky::kCinskyHoroskop,
    popisky::kMinulyZivot, popisky::kKolemRoku, popisky::kByl, popisky::kNaMiste,
    popisky::kPracoval,
};
// "Month" and "Year" are wider than the design's Czech labels; "lived around" is what fits
// above the year of the past life.
inline constexpr Popisky kPopiskyEn{
    "Your date of birth", "Day", "Month", "Year",
    "Lucky number", "Age", "Star sign", "Chinese horoscope",
    "In your past life you...", "lived around", "were", "lived in a place called",
    "worked as",
};
inline constexpr Popisky kPopiskySk{
    "Dátum vášho narodenia", "Deň", "Mesiac", "Rok",
    "Šťastné číslo", "Vek", "Znamenie", "Čínsky horoskop",
    "V minulom živote ste...", "žil(a) okolo roku", "bol(a)", "žil(a) na mieste zvanom",
    "pracoval(a) ako",
};

inline constexpr TextyOkna kTextyOknaCs{
    kTitulek, kOk, kVekNeznamy, kKopirovat, kOProgramu, kOProgramuTitulek,
    kPodekovani, kSpoluprace, kPodekovaniJmeno, kPodekovaniPopis, kPopisProgramu, kLicence,
    kDnesJe, kOhlaseniDatum, kOhlaseniStastne, kOhlaseniVek, kOhlaseniZnameni, kOhlaseniCina,
    kOhlaseniKolemRoku, kOhlaseniMuz, kOhlaseniZena, kOhlaseniMisto, kOhlaseniPovolani,
};
inline constexpr TextyOkna kTextyOknaEn{
    "Zorvilka",                                            // titulek
    "OK",                                                  // ok
    "??",                                                  // vekNeznamy
    "Copy result",                                         // kopirovat
    "About",                                               // oProgramu
    "About Zorvilka",                                      // oProgramuTitulek
    "© 2026 the Zorvilka team",                            // podekovani
    "Technical collaboration: the developers of Kelmora",  // spoluprace
    "Credits, 2026 the Zorvilka team",                     // podekovaniJmeno
    "Opens the credits, with Space or Enter",              // podekovaniPopis
    "Find out from your date of birth who you were in a past life.",
    "This program is free software: you can redistribute and modify it under the GNU GPL, "
    "version 3 or later (GPL-3.0-or-later).",
    "Today is",                                            // dnesJe
    "Date of birth",                                       // ohlaseniDatum
    "Lucky number",                                        // ohlaseniStastne
    "age",                                                 // ohlaseniVek
    "star sign",                                           // ohlaseniZnameni
    "Chinese horoscope",                                   // ohlaseniCina
    "In a past life around the year",                      // ohlaseniKolemRoku
    "a man",                                               // ohlaseniMuz
    "a woman",                                             // ohlaseniZena
    "place",                                               // ohlaseniMisto
    "occupation",                                          // ohlaseniPovolani
};
inline constexpr TextyOkna kTextyOknaSk{
    "Zorvilka",                                            // titulek
    "OK",                                                  // ok
    "??",                                                  // vekNeznamy
    "Kopírovať výsledok",                                  // kopirovat
    "O programe",                                          // oProgramu
    "O programe Zorvilka",                                 // oProgramuTitulek
    "© 2026 tím Zorvilky",                                 // podekovani
    "Technická spolupráca: vývojári Kelmory",              // spoluprace
    "Poďakovanie, 2026 tím Zorvilky",                      // podekovaniJmeno
    "Otvorí poďakovanie, medzerníkom alebo Enterom",       // podekovaniPopis
    "Zistite podľa dátumu narodenia, kým ste boli v minulom živote.",
    "Tento program je slobodný softvér: môžete ho šíriť a upravovať podľa licencie GNU GPL "
    "verzie 3 alebo neskoršej (GPL-3.0-or-later).",
    "Dnes je",                                             // dnesJe
    "Dátum narodenia",                                     // ohlaseniDatum
    "Šťastné číslo",                                       // ohlaseniStastne
    "vek",                                                 // ohlaseniVek
    "znamenie",                                            // ohlaseniZnameni
    "čínsky horoskop",                                     // ohlaseniCina
    "V minulom živote okolo roku",                         // ohlaseniKolemRoku
    "muž",                                                 // ohlaseniMuz
    "žena",                                                // ohlaseniZena
    "miesto",                                              // ohlaseniMisto
    "povolanie",                                           // ohlaseniPovolani
};
// clang-format on

// The web page's own texts, and the words of a field's message and of the facts behind the signs
// (the window's and the page's): where the code puts values between them, it adds no word.
enum class TextStranky {
  nazevJazyka,  // the language's name in itself, on the links between the pages
  jazyky,       // what the links between the languages are called
  podtitul,     // after the title in the browser's tab
  vyzva,        // before the first reading
  napovedaDen,  // the date's hint: "Den 1–31, měsíc 1–12, rok 1900–2099"
  napovedaMesic,
  napovedaRok,
  odkazVysledku,  // before the reading's link
  sdilet,
  ulozitObrazek,
  zkopirovano,
  kopirovaniSelhalo,
  odkazZkopirovan,
  obrazekUlozen,
  znovu,         // before an announcement equal to the one before
  poleMimoRoky,  // "Rok 1850 je mimo roky 1900 až 2026, použit 1900."
  poleAz,
  poleNeexistuje,  // "Den 45 neexistuje, použit 31."
  poleNevyplneno,  // "Den není vyplněn, použit 1."
  poleNeniCislo,   // "Den „x“ není celé číslo, použit 1." (with its quotes)
  poleNeniCisloKonec,
  polePouzit,
  zivel,  // "Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981"
  od,
  az,
  zivelKov,  // the elements, in the order of the Chinese years from 1900
  zivelVoda,
  zivelDrevo,
  zivelOhen,
  zivelZeme,
};
inline constexpr std::size_t kPocetTextuStranky = 30;
using TextyStranky = std::array<std::string_view, kPocetTextuStranky>;

// clang-format off
inline constexpr TextyStranky kTextyStrankyCs{
    "Česky", "Jazyk", "kým jste byli v minulém životě, podle data narození",
    "Zadejte datum narození a stiskněte OK", "Den", "měsíc", "rok",
    "Tento výsledek otevře odkaz", "Sdílet", "Uložit obrázek",
    "Zkopírováno", "Kopírování se nepodařilo", "Odkaz na výsledek zkopírován", "Obrázek uložen",
    "Znovu.",
    " je mimo roky ", " až ", " neexistuje", " není vyplněn", " „", "“ není celé číslo", ", použit ",
    ", živel ", " od ", " do ",
    "kov", "voda", "dřevo", "oheň", "země",
};
inline constexpr TextyStranky kTextyStrankyEn{
    "English", "Language", "who you were in a past life, from your date of birth",
    "Enter your date of birth and press OK", "Day", "month", "year",
    "This result opens with the link", "Share", "Save picture",
    "Copied", "Copying failed", "Link to the result copied", "Picture saved",
    "Again.",
    " is outside the years ", " to ", " does not exist", " is empty", " \"", "\" is not a whole number", "; using ",
    ", element ", " from ", " to ",
    "metal", "water", "wood", "fire", "earth",
};
inline constexpr TextyStranky kTextyStrankySk{
    "Slovensky", "Jazyk", "kým ste boli v minulom živote, podľa dátumu narodenia",
    "Zadajte dátum narodenia a stlačte OK", "Deň", "mesiac", "rok",
    "Tento výsledok otvorí odkaz", "Zdieľať", "Uložiť obrázok",
    "Skopírované", "Kopírovanie sa nepodarilo", "Odkaz na výsledok skopírovaný", "Obrázok uložený",
    "Znova.",
    " je mimo rokov ", " až ", " neexistuje", " nie je vyplnený", " „", "“ nie je celé číslo", ", použitý ",
    ", živel ", " od ", " do ",
    "kov", "voda", "drevo", "oheň", "zem",
};
// clang-format on

static_assert(jakoCesky(kPopiskyEn, kPopiskyCs) && jakoCesky(kPopiskySk, kPopiskyCs),
              "every caption must be translated");
static_assert(jakoCesky(kTextyOknaEn, kTextyOknaCs) && jakoCesky(kTextyOknaSk, kTextyOknaCs),
              "every text of the window must be translated");
static_assert(jakoCesky(kTextyStrankyEn, kTextyStrankyCs) &&
                  jakoCesky(kTextyStrankySk, kTextyStrankyCs),
              "every text of the page must be translated");

constexpr const Popisky& tabulkaPopisku(Jazyk j) {
  return j == Jazyk::en ? kPopiskyEn : j == Jazyk::sk ? kPopiskySk : kPopiskyCs;
}
constexpr const TextyOkna& tabulkaTextu(Jazyk j) {
  return j == Jazyk::en ? kTextyOknaEn : j == Jazyk::sk ? kTextyOknaSk : kTextyOknaCs;
}

constexpr const TextyStranky& tabulkaStranky(Jazyk j) {
  return j == Jazyk::en ? kTextyStrankyEn : j == Jazyk::sk ? kTextyStrankySk : kTextyStrankyCs;
}

// A caption in `j`.
constexpr std::string_view popisek(Popisek p, Jazyk j) {
  return tabulkaPopisku(j)[static_cast<std::size_t>(p)];
}
// One of the window's own texts in `j`.
constexpr std::string_view text(Text t, Jazyk j) {
  return tabulkaTextu(j)[static_cast<std::size_t>(t)];
}

// One of the page's own texts in `j`.
constexpr std::string_view text(TextStranky t, Jazyk j) {
  return tabulkaStranky(j)[static_cast<std::size_t>(t)];
}

// The caption whose Czech text is `cesky` (as the design tables hold it), in `j`; empty when
// `cesky` is no caption.
constexpr std::string_view prelozPopisek(std::string_view cesky, Jazyk j) {
  for (std::size_t i = 0; i < kPocetPopisku; ++i)
    if (kPopiskyCs[i] == cesky) return tabulkaPopisku(j)[i];
  return {};
}

}  // namespace zorvilka::okno
