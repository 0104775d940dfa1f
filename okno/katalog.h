// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The front ends' texts in every language: the captions, the window's and the page's own texts
// and the dates as each language writes them. The Czech tables are the program's own texts
// (popis.h); the others are their translations from the PO files of po/, one table per language
// indexed by a key that says where the text is used. A text with "%1", "%2"... is one message
// with its values in it (see dosad). The words that recur are in engine/slovnik.md.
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

inline constexpr Popisky kPopiskyCs{
    popisky::kDatumNarozeni, popisky::kDen,       popisky::kMesic,   popisky::kRok,
    popisky::kStastneCislo,  popisky::kVek,       popisky::kZnameni, popisky::kCinskyHoroskop,
    popisky::kMinulyZivot,   popisky::kKolemRoku, popisky::kByl,     popisky::kNaMiste,
    popisky::kPracoval,
};
static_assert(static_cast<std::size_t>(Popisek::pracoval) + 1 == kPocetPopisku,
              "one caption for each key");

// The window's own texts and the spoken announcement.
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
  napovedaOkna,
  licence,
  dnesJe,
  ohlaseniDatum,
  ohlaseniZnameni,
  ohlaseniMinulyZivot,
  ohlaseniMuz,
  ohlaseniZena,
};
inline constexpr std::size_t kPocetTextu = 19;
using TextyOkna = std::array<std::string_view, kPocetTextu>;

inline constexpr TextyOkna kTextyOknaCs{
    kTitulek,
    kOk,
    kVekNeznamy,
    kKopirovat,
    kOProgramu,
    kOProgramuTitulek,
    kPodekovani,
    kSpoluprace,
    kPodekovaniJmeno,
    kPodekovaniPopis,
    kPopisProgramu,
    kNapovedaOkna,
    kLicence,
    kDnesJe,
    kOhlaseniDatum,
    kOhlaseniZnameni,
    kOhlaseniMinulyZivot,
    kOhlaseniMuz,
    kOhlaseniZena,
};
static_assert(static_cast<std::size_t>(Text::ohlaseniZena) + 1 == kPocetTextu,
              "one text for each key");

// The web page's own texts, the messages of a field and the facts behind the signs (the
// window's and the page's), each with the name the page knows it by.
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
  znovu,           // before an announcement equal to the one before
  poleMimoRoky,    // "Rok 1850 je mimo roky 1900 až 2026, použit 1900."
  poleNeexistuje,  // "Den 45 neexistuje, použit 31."
  poleNevyplneno,  // "Den není vyplněn, použit 1."
  poleNeniCislo,   // "Den „x“ není celé číslo, použit 1."
  zivel,           // "Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981"
  zivelOd,         // the same for the last year of the new-year table, which has no end
  zivelDo,         // and for the year before the table's first new year
  zivelKov,        // the elements, in the order of the Chinese years from 1900
  zivelVoda,
  zivelDrevo,
  zivelOhen,
  zivelZeme,
  prectenoJako,   // the reading's first line when a field was not read as typed
  denNeexistuje,  // a day past its month's end, read as the tables read it
};
struct TextStrankyCs {
  std::string_view klic;  // the name the page knows it by
  std::string_view text;
};
// A one-letter preposition or conjunction is joined to the next word by a no-break space
// (U+00A0), as Czech typography asks: the page's texts wrap.
inline constexpr std::array<TextStrankyCs, 29> kTextyStrankyCs{{
    {"nazevJazyka", "Česky"},
    {"jazyky", "Jazyk"},
    {"podtitul", "kým jste byli v\xC2\xA0minulém životě, podle data narození"},
    {"vyzva", "Zadejte datum narození a\xC2\xA0stiskněte OK"},
    {"napovedaDen", "Den"},
    {"napovedaMesic", "měsíc"},
    {"napovedaRok", "rok"},
    {"odkazVysledku", "Odkaz na tento výsledek:"},
    {"sdilet", "Sdílet"},
    {"ulozitObrazek", "Uložit obrázek"},
    {"zkopirovano", "Zkopírováno"},
    {"kopirovaniSelhalo", "Kopírování se nepodařilo"},
    {"odkazZkopirovan", "Odkaz na výsledek zkopírován"},
    {"obrazekUlozen", "Obrázek uložen"},
    {"znovu", "Znovu."},
    // %1 the field's caption, %2 what was typed, %3 and %4 the first and the last year,
    // %5 the year used.
    {"poleMimoRoky", "%1 %2 je mimo roky %3 až %4, použit %5."},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {"poleNeexistuje", "%1 %2 neexistuje, použit %3."},
    // %1 the field's caption, %2 the value used.
    {"poleNevyplneno", "%1 není vyplněn, použit %2."},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {"poleNeniCislo", "%1 „%2“ není celé číslo, použit %3."},
    // %1 the animal, %2 its element, %3 the year's first day, %4 its last day.
    {"zivel", "%1, živel %2: od %3 do %4"},
    {"zivelOd", "%1, živel %2: od %3"},
    {"zivelDo", "%1, živel %2: do %3"},
    {"zivelKov", "kov"},
    {"zivelVoda", "voda"},
    {"zivelDrevo", "dřevo"},
    {"zivelOhen", "oheň"},
    {"zivelZeme", "země"},
    // %1 the date read, as dates are written in running text.
    {"prectenoJako", "Přečteno jako %1"},
    // %1 the day and month ("31. 2."), which the calendar does not have.
    {"denNeexistuje", "%1 v\xC2\xA0kalendáři není, výklad ho čte jako každý jiný den."},
}};
inline constexpr std::size_t kPocetTextuStranky = kTextyStrankyCs.size();
static_assert(static_cast<std::size_t>(TextStranky::denNeexistuje) + 1 == kPocetTextuStranky,
              "one text of the page for each key");
using TextyStranky = std::array<std::string_view, kPocetTextuStranky>;

// The dates as each language writes them: %1 the day, %2 the month as kMesiceVDatu gives it,
// %3 the year.
enum class TvarData {
  kratky,     // at the head of the copied text and in the age's hint: "15.6.1980"
  vTextu,     // in running text and in the announcement: "15. 6. 1980", no-break spaces
  denAMesic,  // a day and month without the year: "21. 5.", a no-break space
};
// In running text the parts are joined by no-break spaces (U+00A0): a date never breaks across
// lines.
inline constexpr std::array<std::string_view, 3> kTvaryDataCs{
    "%1.%2.%3", "%1.\xC2\xA0%2.\xC2\xA0%3", "%1.\xC2\xA0%2."};
// The months 1..12 as the dates write them (slot 0 empty): Czech writes the number, a language
// that writes the month's name translates each number into it.
inline constexpr std::array<std::string_view, 13> kMesiceVDatuCs{
    "", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

// Where each table's texts are used, as the PO files' contexts say it to translators.
inline constexpr std::string_view kKontextPopisku = "caption";
inline constexpr std::string_view kKontextOkna = "window";
inline constexpr std::string_view kKontextStranky = "page";
inline constexpr std::string_view kKontextTvaruData = "date";
inline constexpr std::string_view kKontextMesiceVDatu = "month in a date";

// One language's texts of the front ends.
struct TextyFrontEndu {
  Popisky popisky;
  TextyOkna okno;
  TextyStranky stranka;
  std::array<std::string_view, 3> tvaryData;
  std::array<std::string_view, 13> mesiceVDatu;
};

consteval TextyFrontEndu textyFrontEndu(Jazyk j) {
  TextyFrontEndu t{};
  t.popisky = preloz(kKontextPopisku, kPopiskyCs, j);
  t.okno = preloz(kKontextOkna, kTextyOknaCs, j);
  for (std::size_t i = 0; i < kPocetTextuStranky; ++i)
    t.stranka[i] = preloz(kKontextStranky, kTextyStrankyCs[i].text, j);
  t.tvaryData = preloz(kKontextTvaruData, kTvaryDataCs, j);
  t.mesiceVDatu = preloz(kKontextMesiceVDatu, kMesiceVDatuCs, j);
  return t;
}

// By index(j); Czech first.
inline constexpr auto kTextyFrontEndu = vKazdemJazyce(textyFrontEndu);

// A caption in `j`.
constexpr std::string_view popisek(Popisek p, Jazyk j) {
  return kTextyFrontEndu[index(j)].popisky[static_cast<std::size_t>(p)];
}
// One of the window's own texts in `j`.
constexpr std::string_view text(Text t, Jazyk j) {
  return kTextyFrontEndu[index(j)].okno[static_cast<std::size_t>(t)];
}
// One of the page's own texts in `j`.
constexpr std::string_view text(TextStranky t, Jazyk j) {
  return kTextyFrontEndu[index(j)].stranka[static_cast<std::size_t>(t)];
}

// The caption whose Czech text is `cesky` (as the design tables hold it), in `j`; empty when
// `cesky` is no caption.
constexpr std::string_view prelozPopisek(std::string_view cesky, Jazyk j) {
  for (std::size_t i = 0; i < kPocetPopisku; ++i)
    if (kPopiskyCs[i] == cesky) return kTextyFrontEndu[index(j)].popisky[i];
  return {};
}

}  // namespace zorvilka::okno
