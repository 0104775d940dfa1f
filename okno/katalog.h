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
  // The zodiac sign's caption where it stands alone: the copied text, the tool's text, the
  // page's box and what screen readers call the result. The window's group over both signs,
  // the zodiac and the Chinese one, is the caption Popisek::znameni; in Czech both are
  // "Znamení".
  znameniZverokruhu,
  dnesJe,
  vzacnost,
  oddelovacTisicu,
  // The spoken texts, from here to the end: no colon or bracket.
  ohlaseniDatum,
  ohlaseniZnameni,
  ohlaseniMinulyZivot,
  ohlaseniMuz,
  ohlaseniZena,
  ohlaseniVzacnost,
};
inline constexpr std::size_t kPocetTextu = 23;
using TextyOkna = std::array<std::string_view, kPocetTextu>;

inline constexpr TextyOkna kTextyOknaCs{
    kTitulek,         kOk,
    kVekNeznamy,      kKopirovat,
    kOProgramu,       kOProgramuTitulek,
    kPodekovani,      kSpoluprace,
    kPodekovaniJmeno, kPodekovaniPopis,
    kPopisProgramu,   kNapovedaOkna,
    kLicence,         popisky::kZnameni,
    kDnesJe,          kVzacnost,
    kOddelovacTisicu, kOhlaseniDatum,
    kOhlaseniZnameni, kOhlaseniMinulyZivot,
    kOhlaseniMuz,     kOhlaseniZena,
    kOhlaseniVzacnost,
};
static_assert(static_cast<std::size_t>(Text::ohlaseniVzacnost) + 1 == kPocetTextu,
              "one text for each key");
// For translators, by key: where each text appears and what it looks like there (the PO file's
// comment on the entry).
inline constexpr std::array<std::string_view, kPocetTextu> kPoznamkyOkna{
    "the window's caption, the about box's heading and the page's title: the program's name",
    "the window's and the page's button that reads the date",
    "the age's box before the first reading",
    "the window's context menu and the page's button: copies the reading as text",
    "the window's context menu: opens the about box",
    "the about box's caption",
    "the credits line under the window and the page, and its box",
    "the credits box's second line, under \"© 2026 tým Zorvilky\"",
    "what screen readers call the credits line: no sign or bracket that a synthesizer spells out",
    "what screen readers say the credits line does",
    "what the program does, one sentence: the about box, both programs' --help, the page's "
    "description, the desktop entry's comment",
    "the window program's --help, after the sentence of what the program does",
    "the about box and the page's credits box, under the version",
    "the zodiac sign's caption where it stands alone: \"Znamení: Blíženci\" in the copied text and "
    "the tool's text, the page's box over the sign, what a screen reader calls the result. The "
    "window's group over both signs is the caption \"Znamení\" (context \"caption\")",
    "the age box's hint: %1 today's date; \"Dnes je 16.12.2026\"",
    "how rare the past life is, a line of the copied text, the tool's text, the page and its "
    "picture: %1 how many birth dates give the same past life (year, sex, place and occupation), "
    "%2 all the dates counted, %3 and %4 their first and last year; \"Stejný minulý život: 42 ze "
    "73 049 dnů narození v letech 1900–2099\". A label with a colon, so that the numbers need no "
    "plural form",
    "what stands between the thousands of a number, as in \"73 049\": in Czech a no-break space "
    "(U+00A0); in English a comma",
    "the spoken announcement after OK, first sentence: %1 the date; \"Datum narození 3. 11. "
    "1992.\" No colons or brackets: a synthesizer spells them out",
    "the announcement's second sentence: %1 lucky number, %2 age, %3 zodiac sign, %4 Chinese "
    "sign; \"Šťastné číslo 8, věk 34, znamení Štír, čínský horoskop Opice.\"",
    "the announcement's third sentence: %1 the year, %2 the sex (below), %3 the place, %4 the "
    "occupation; \"V minulém životě kolem roku 1100, žena, místo Korea, povolání Vědma.\"",
    "the sex inside the announcement's third sentence, a man",
    "the sex inside the announcement's third sentence, a woman",
    "what the page tells screen readers after the reading, how rare the past life is: %1 how many "
    "birth dates give the same past life, %2 all the dates counted, %3 and %4 their first and "
    "last year; \"Stejný minulý život připadá na 42 ze 73 049 dnů narození v letech 1900 až 2099.\" "
    "No colons or brackets: a synthesizer spells them out",
};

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
  nenacteno,      // the page could not load what it computes with, even after a second try
};
struct TextStrankyCs {
  std::string_view klic;  // the name the page knows it by
  std::string_view text;
  std::string_view poznamka;  // for translators: where it appears, and an example
};
// A one-letter preposition or conjunction is joined to the next word by a no-break space
// (U+00A0), as Czech typography asks: the page's texts wrap.
inline constexpr std::array<TextStrankyCs, 30> kTextyStrankyCs{{
    {"nazevJazyka", "Česky",
     "the link to this language's page at every page's foot, in the language itself: \"English\", "
     "\"Slovensky\""},
    {"jazyky", "Jazyk",
     "what the list of links to the other languages at the page's foot is called (for screen "
     "readers)"},
    {"podtitul", "kým jste byli v\xC2\xA0minulém životě, podle data narození",
     "after the title, in the browser's tab and the search result: \"Zorvilka – kým jste byli v "
     "minulém životě, podle data narození\""},
    {"vyzva", "Zadejte datum narození a\xC2\xA0stiskněte OK",
     "on the page before the first reading, over the fields"},
    {"napovedaDen", "Den",
     "the date's hint under the fields, with the day's range: \"Den 1–31, měsíc 1–12, rok "
     "1900–2026\""},
    {"napovedaMesic", "měsíc",
     "the date's hint under the fields, the month's range, in the middle of the line: \"Den 1–31, "
     "měsíc 1–12, rok 1900–2026\""},
    {"napovedaRok", "rok",
     "the date's hint under the fields, the year's range, at the end of the line: \"Den 1–31, "
     "měsíc 1–12, rok 1900–2026\""},
    {"odkazVysledku", "Odkaz na tento výsledek:",
     "under the reading, before its link: \"Odkaz na tento výsledek: https://…/#15.6.1980\""},
    {"sdilet", "Sdílet", "a button under the reading: the device's sharing, or the link copied"},
    {"ulozitObrazek", "Uložit obrázek",
     "a button under the reading: saves the reading as a picture (PNG)"},
    {"zkopirovano", "Zkopírováno",
     "said and shown for a moment after the button that copies the reading"},
    {"kopirovaniSelhalo", "Kopírování se nepodařilo",
     "said and shown when the browser did not let the page copy"},
    {"odkazZkopirovan", "Odkaz na výsledek zkopírován",
     "said and shown after the share button copied the link (no sharing on the device)"},
    {"obrazekUlozen", "Obrázek uložen", "said and shown after the picture was saved"},
    {"znovu", "Znovu.",
     "before an announcement equal to the one before, so that a screen reader says it again: "
     "\"Znovu. Datum narození 3. 11. 1992. …\""},
    // %1 the field's caption, %2 what was typed, %3 and %4 the first and the last year,
    // %5 the year used.
    {"poleMimoRoky", "%1 %2 je mimo roky %3 až %4, použit %5.",
     "beside the year field: %1 the field's caption, %2 what was typed, %3 and %4 the first and "
     "the last year, %5 the year used; \"Rok 1850 je mimo roky 1900 až 2026, použit 1900.\""},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {"poleNeexistuje", "%1 %2 neexistuje, použit %3.",
     "beside a field: %1 the field's caption, %2 what was typed, %3 the value used; \"Den 45 "
     "neexistuje, použit 31.\""},
    // %1 the field's caption, %2 the value used.
    {"poleNevyplneno", "%1 není vyplněn, použit %2.",
     "beside an empty field: %1 the field's caption, %2 the value used; \"Den není vyplněn, použit "
     "1.\""},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {"poleNeniCislo", "%1 „%2“ není celé číslo, použit %3.",
     "beside a field: %1 the field's caption, %2 what was typed, %3 the value used; \"Den „x“ není "
     "celé číslo, použit 1.\""},
    // %1 the animal, %2 its element, %3 the year's first day, %4 its last day.
    {"zivel", "%1, živel %2: od %3 do %4",
     "under the signs, the Chinese year's facts: %1 the animal, %2 its element, %3 the year's "
     "first day, %4 its last; \"Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981\""},
    {"zivelOd", "%1, živel %2: od %3",
     "the same for the last year of the new-year table, which has no end: \"Koza, živel země: od "
     "21. 1. 2099\""},
    {"zivelDo", "%1, živel %2: do %3",
     "the same for the year before the table's first new year: \"Kanec, živel země: do 30. 1. "
     "1900\""},
    {"zivelKov", "kov", "an element in the Chinese year's facts: \"Opice, živel kov: …\""},
    {"zivelVoda", "voda", "an element in the Chinese year's facts: \"Myš, živel voda: …\""},
    {"zivelDrevo", "dřevo", "an element in the Chinese year's facts: \"Tygr, živel dřevo: …\""},
    {"zivelOhen", "oheň", "an element in the Chinese year's facts: \"Had, živel oheň: …\""},
    {"zivelZeme", "země", "an element in the Chinese year's facts: \"Drak, živel země: …\""},
    // %1 the date read, as dates are written in running text.
    {"prectenoJako", "Přečteno jako %1",
     "the reading's first line when a field was not read as typed: %1 the date read, as running "
     "text writes it; \"Přečteno jako 31. 12. 1900\""},
    // %1 the day and month ("31. 2."), which the calendar does not have.
    {"denNeexistuje", "%1 v\xC2\xA0kalendáři není, výklad ho čte jako každý jiný den.",
     "the reading's first line, and the tool's note on standard error, when the day is past its "
     "month's end: %1 the day and month; \"31. 2. v kalendáři není, výklad ho čte jako každý jiný "
     "den.\""},
    {"nenacteno", "Stránka se nenačetla celá. Připojte se k\xC2\xA0internetu a\xC2\xA0načtěte ji znovu.",
     "in place of a reading, when a file of the page is spoilt and cannot be fetched again (no "
     "network): the page cannot read any date until it is loaded again online"},
}};
inline constexpr std::size_t kPocetTextuStranky = kTextyStrankyCs.size();
static_assert(static_cast<std::size_t>(TextStranky::nenacteno) + 1 == kPocetTextuStranky,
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
