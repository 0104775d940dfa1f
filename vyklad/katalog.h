// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The front ends' texts in every language: the captions, the window's and the page's own texts
// and the dates as each language writes them. The Czech tables are the program's own texts;
// the others are their translations from the PO files of po/, one table per language
// indexed by a key that says where the text is used. A text with "%1", "%2"... is one message
// with its values in it (see dosad). The words that recur are in engine/slovnik.md.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <string_view>

#include "engine/jazyk.h"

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
inline constexpr Zaznam<Popisek> kPopiskyCs[] = {
    {Popisek::datumNarozeni, "Datum vašeho narození"},
    {Popisek::den, "Den"},
    {Popisek::mesic, "Měsíc"},
    {Popisek::rok, "Rok"},
    {Popisek::stastneCislo, "Šťastné číslo"},
    {Popisek::vek, "Věk"},
    {Popisek::znameni, "Znamení"},
    {Popisek::cinskyHoroskop, "Čínský horoskop"},
    {Popisek::minulyZivot, "V minulém životě jste..."},
    {Popisek::kolemRoku, "žil(a) kolem roku"},
    {Popisek::byl, "byl(a)"},
    {Popisek::naMiste, "žil(a) na místě zvaném"},
    {Popisek::pracoval, "pracoval(a) jako"},
};
static_assert(poKlicich(kPopiskyCs), "the captions in the order of their keys");
using Popisky = std::array<std::string_view, std::size(kPopiskyCs)>;

// A caption in Czech, as the design tables hold it.
constexpr std::string_view cesky(Popisek p) {
  return kPopiskyCs[static_cast<std::size_t>(p)].cesky;
}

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
// In texts that wrap, a one-letter preposition or conjunction (v, k, s, z, a, o, u, i) is joined
// to the word after it by a no-break space (U+00A0), as Czech typography asks.
inline constexpr Zaznam<Text> kTextyOknaCs[] = {
    {Text::titulek, "Zorvilka",
     "the window's caption, the about box's heading and the page's title: the program's name"},
    {Text::ok, "OK", "the window's and the page's button that reads the date"},
    {Text::vekNeznamy, "??", "the age's box before the first reading"},
    {Text::kopirovat, "Kopírovat výsledek",
     "the window's context menu and the page's button: copies the reading as text"},
    {Text::oProgramu, "O\u00A0programu", "the window's context menu: opens the about box"},
    {Text::oProgramuTitulek, "O\u00A0programu Zorvilka", "the about box's caption"},
    {Text::podekovani, "© 2026 tým Zorvilky",
     "the credits line under the window and the page, and its box"},
    {Text::spoluprace, "Technická spolupráce: vývojáři Kelmory",
     "the credits box's second line, under \"© 2026 tým Zorvilky\""},
    {Text::podekovaniJmeno, "Poděkování, 2026 tým Zorvilky",
     "what screen readers call the credits line: no sign or bracket that a synthesizer spells out"},
    {Text::podekovaniPopis, "Otevře poděkování, mezerníkem nebo Enterem",
     "what screen readers say the credits line does"},
    {Text::popisProgramu, "Zjistěte podle data narození, kým jste byli v\xC2\xA0minulém životě.",
     "what the program does, one sentence: the about box, both programs' --help, the page's "
     "description, the desktop entry's comment"},
    {Text::napovedaOkna,
     "Kelmora (Zorvilka) otevře okno, ve kterém nastavíte den, měsíc a\xC2\xA0rok narození.",
     "the window program's --help, after the sentence of what the program does"},
    {Text::licence,
     "Tento program je svobodný software: můžete jej šířit a\xC2\xA0upravovat podle licence GNU "
     "GPL verze 3 nebo pozdější (GPL-3.0-or-later).",
     "the about box and the page's credits box, under the version"},
    // The zodiac sign's caption where it stands alone: the copied text, the tool's text, the
    // page's box and what screen readers call the result. The window's group over both signs,
    // the zodiac and the Chinese one, is the caption Popisek::znameni; in Czech both are
    // "Znamení".
    {Text::znameniZverokruhu, cesky(Popisek::znameni),
     "the zodiac sign's caption where it stands alone: \"Znamení: Blíženci\" in the copied text "
     "and the tool's text, the page's box over the sign, what a screen reader calls the result. "
     "The window's group over both signs is the caption \"Znamení\" (context \"caption\")"},
    {Text::dnesJe, "Dnes je %1", "the age box's hint: %1 today's date; \"Dnes je 16.12.2026\""},
    // How rare the past life is, a line of the copied text under the past life and of the
    // page's reading: %1 the days that give the same past life, %2 every day counted, %3 and %4
    // the first and the last year of them. Written as a label, so that no number asks for a
    // plural.
    {Text::vzacnost, "Stejný minulý život: %1 ze\xC2\xA0%2 dnů narození v\xC2\xA0letech %3–%4",
     "how rare the past life is, a line of the copied text, the tool's text, the page and its "
     "picture: %1 how many birth dates give the same past life (year, sex, place and occupation), "
     "%2 all the dates counted, %3 and %4 their first and last year; \"Stejný minulý život: 42 ze "
     "73 049 dnů narození v letech 1900–2099\". A label with a colon, so that the numbers need no "
     "plural form"},
    // What stands between the thousands of a number ("73 049"): in Czech a no-break space.
    {Text::oddelovacTisicu, "\xC2\xA0",
     "what stands between the thousands of a number, as in \"73 049\": in Czech a no-break space "
     "(U+00A0); in English a comma"},
    // The spoken announcement, three sentences; the values are the reading's.
    {Text::ohlaseniDatum, "Datum narození %1.",
     "the spoken announcement after OK, first sentence: %1 the date; \"Datum narození 3. 11. "
     "1992.\" No colons or brackets: a synthesizer spells them out"},
    {Text::ohlaseniZnameni, "Šťastné číslo %1, věk %2, znamení %3, čínský horoskop %4.",
     "the announcement's second sentence: %1 lucky number, %2 age, %3 zodiac sign, %4 Chinese "
     "sign; \"Šťastné číslo 8, věk 34, znamení Štír, čínský horoskop Opice.\""},
    {Text::ohlaseniMinulyZivot, "V minulém životě kolem roku %1, %2, místo %3, povolání %4.",
     "the announcement's third sentence: %1 the year, %2 the sex (below), %3 the place, %4 the "
     "occupation; \"V minulém životě kolem roku 1100, žena, místo Korea, povolání Vědma.\""},
    {Text::ohlaseniMuz, "muž", "the sex inside the announcement's third sentence, a man"},
    {Text::ohlaseniZena, "žena", "the sex inside the announcement's third sentence, a woman"},
    // How rare the past life is, as the page tells screen readers after the reading: the
    // values of Text::vzacnost.
    {Text::ohlaseniVzacnost,
     "Stejný minulý život připadá na %1 ze\xC2\xA0%2 dnů narození v\xC2\xA0letech %3 až %4.",
     "what the page tells screen readers after the reading, how rare the past life is: %1 how many "
     "birth dates give the same past life, %2 all the dates counted, %3 and %4 their first and "
     "last year; \"Stejný minulý život připadá na 42 ze 73 049 dnů narození v letech 1900 až "
     "2099.\" "
     "No colons or brackets: a synthesizer spells them out"},
};
static_assert(poKlicich(kTextyOknaCs), "the window's texts in the order of their keys");
using TextyOkna = std::array<std::string_view, std::size(kTextyOknaCs)>;

// One of the window's own texts in Czech.
constexpr std::string_view cesky(Text t) {
  return kTextyOknaCs[static_cast<std::size_t>(t)].cesky;
}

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
  poleChybi,       // "Den není vyplněn." (the page, which reads no date with an empty field)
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
  nabidkaJazyka,  // the Czech page's offer of this language's page, in this language
  zavritNabidku,  // the offer's button that closes it
  vlastniDatum,   // the button of a reading opened from a link: empties the fields for one's own
  pridatDatum,    // the button under a reading that asks for a second date beside it
  odebratDatum,   // the button under two readings that leaves the first alone
  vyzvaDruhe,     // over the fields when the second date is asked for
  dvojiceDat,     // two dates in the title: "3. 11. 1992 a 15. 6. 1980"
  sdileji,        // the sentence of what two readings share, when they share one result
  sdilejiVice,    // the same sentence naming two results or more
  nesdileji,      // and when they share no result
  sdiliRok,       // the shared results as that sentence names them
  sdiliPohlavi,
  sdiliMisto,
  sdiliPovolani,
  sdiliZnameni,
  sdiliCinu,
  sdiliZivel,
  spolecneZnacka,  // the mark beside each result that two readings share
  druheNectene,    // a link's second date, not read when its first is refused
  zbytekOdkazu,    // what follows a link's second date, not read
};
// A text of the page: its key, the name the page knows it by, its Czech text and, for
// translators, where it appears and an example.
struct ZaznamStranky {
  TextStranky klic;
  std::string_view jmeno;
  std::string_view cesky;
  std::string_view poznamka;
};
// A one-letter preposition or conjunction is joined to the next word by a no-break space
// (U+00A0), as Czech typography asks: the page's texts wrap.
inline constexpr ZaznamStranky kTextyStrankyCs[] = {
    {TextStranky::nazevJazyka, "nazevJazyka", "Česky",
     "the link to this language's page at every page's foot, in the language itself: \"English\", "
     "\"Slovensky\""},
    {TextStranky::jazyky, "jazyky", "Jazyk",
     "what the list of links to the other languages at the page's foot is called (for screen "
     "readers)"},
    {TextStranky::podtitul, "podtitul",
     "kým jste byli v\xC2\xA0minulém životě, podle data narození",
     "after the title, in the browser's tab and the search result: \"Zorvilka – kým jste byli v "
     "minulém životě, podle data narození\""},
    {TextStranky::vyzva, "vyzva", "Zadejte datum narození a\xC2\xA0stiskněte OK",
     "on the page before the first reading, over the fields"},
    {TextStranky::napovedaDen, "napovedaDen", "Den",
     "the date's hint under the fields, with the day's range: \"Den 1–31, měsíc 1–12, rok "
     "1900–2026\""},
    {TextStranky::napovedaMesic, "napovedaMesic", "měsíc",
     "the date's hint under the fields, the month's range, in the middle of the line: \"Den 1–31, "
     "měsíc 1–12, rok 1900–2026\""},
    {TextStranky::napovedaRok, "napovedaRok", "rok",
     "the date's hint under the fields, the year's range, at the end of the line: \"Den 1–31, "
     "měsíc 1–12, rok 1900–2026\""},
    {TextStranky::odkazVysledku, "odkazVysledku", "Odkaz na tento výsledek:",
     "under the reading, before its link: \"Odkaz na tento výsledek: https://…/#15.6.1980\""},
    {TextStranky::sdilet, "sdilet", "Sdílet",
     "a button under the reading: the device's sharing, or the link copied"},
    {TextStranky::ulozitObrazek, "ulozitObrazek", "Uložit obrázek",
     "a button under the reading: saves the reading as a picture (PNG)"},
    {TextStranky::zkopirovano, "zkopirovano", "Zkopírováno",
     "said and shown for a moment after the button that copies the reading"},
    {TextStranky::kopirovaniSelhalo, "kopirovaniSelhalo", "Kopírování se nepodařilo",
     "said and shown when the browser did not let the page copy"},
    {TextStranky::odkazZkopirovan, "odkazZkopirovan", "Odkaz na výsledek zkopírován",
     "said and shown after the share button copied the link (no sharing on the device)"},
    {TextStranky::obrazekUlozen, "obrazekUlozen", "Obrázek uložen",
     "said and shown after the picture was saved"},
    {TextStranky::znovu, "znovu", "Znovu.",
     "before an announcement equal to the one before, so that a screen reader says it again: "
     "\"Znovu. Datum narození 3. 11. 1992. …\""},
    // %1 the field's caption, %2 what was typed, %3 and %4 the first and the last year,
    // %5 the year used.
    {TextStranky::poleMimoRoky, "poleMimoRoky", "%1 %2 je mimo roky %3 až %4, použit %5.",
     "beside the year field: %1 the field's caption, %2 what was typed, %3 and %4 the first and "
     "the last year, %5 the year used; \"Rok 1850 je mimo roky 1900 až 2026, použit 1900.\""},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {TextStranky::poleNeexistuje, "poleNeexistuje", "%1 %2 neexistuje, použit %3.",
     "beside a field: %1 the field's caption, %2 what was typed, %3 the value used; \"Den 45 "
     "neexistuje, použit 31.\""},
    // %1 the field's caption, %2 the value used.
    {TextStranky::poleNevyplneno, "poleNevyplneno", "%1 není vyplněn, použit %2.",
     "beside an empty field: %1 the field's caption, %2 the value used; \"Den není vyplněn, použit "
     "1.\""},
    // %1 the field's caption, %2 what was typed, %3 the value used.
    {TextStranky::poleNeniCislo, "poleNeniCislo", "%1 „%2“ není celé číslo, použit %3.",
     "beside a field: %1 the field's caption, %2 what was typed, %3 the value used; \"Den „x“ není "
     "celé číslo, použit 1.\""},
    // %1 the field's caption.
    {TextStranky::poleChybi, "poleChybi", "%1 není vyplněn.",
     "beside an empty field of the page, which gives no reading until every field is filled in: "
     "%1 the field's caption; \"Den není vyplněn.\""},
    // %1 the animal, %2 its element, %3 the year's first day, %4 its last day.
    {TextStranky::zivel, "zivel", "%1, živel %2: od %3 do %4",
     "under the signs, the Chinese year's facts: %1 the animal, %2 its element, %3 the year's "
     "first day, %4 its last; \"Opice, živel kov: od 16. 2. 1980 do 4. 2. 1981\""},
    {TextStranky::zivelOd, "zivelOd", "%1, živel %2: od %3",
     "the same for the last year of the new-year table, which has no end: \"Koza, živel země: od "
     "21. 1. 2099\""},
    {TextStranky::zivelDo, "zivelDo", "%1, živel %2: do %3",
     "the same for the year before the table's first new year: \"Kanec, živel země: do 30. 1. "
     "1900\""},
    {TextStranky::zivelKov, "zivelKov", "kov",
     "an element in the Chinese year's facts: \"Opice, živel kov: …\""},
    {TextStranky::zivelVoda, "zivelVoda", "voda",
     "an element in the Chinese year's facts: \"Myš, živel voda: …\""},
    {TextStranky::zivelDrevo, "zivelDrevo", "dřevo",
     "an element in the Chinese year's facts: \"Tygr, živel dřevo: …\""},
    {TextStranky::zivelOhen, "zivelOhen", "oheň",
     "an element in the Chinese year's facts: \"Had, živel oheň: …\""},
    {TextStranky::zivelZeme, "zivelZeme", "země",
     "an element in the Chinese year's facts: \"Drak, živel země: …\""},
    // %1 the date read, as dates are written in running text.
    {TextStranky::prectenoJako, "prectenoJako", "Přečteno jako %1",
     "the reading's first line when a field was not read as typed: %1 the date read, as running "
     "text writes it; \"Přečteno jako 31. 12. 1900\""},
    // %1 the day and month ("31. 2."), which the calendar does not have.
    {TextStranky::denNeexistuje, "denNeexistuje",
     "%1 v\xC2\xA0kalendáři není, výklad ho čte jako každý jiný den.",
     "the reading's first line, and the tool's note on standard error, when the day is past its "
     "month's end: %1 the day and month; \"31. 2. v kalendáři není, výklad ho čte jako každý jiný "
     "den.\""},
    {TextStranky::nenacteno, "nenacteno",
     "Stránka se nenačetla celá. Připojte se k\xC2\xA0internetu a\xC2\xA0načtěte ji znovu.",
     "in place of a reading, when a file of the page is spoilt and cannot be fetched again (no "
     "network): the page cannot read any date until it is loaded again online"},
    {TextStranky::nabidkaJazyka, "nabidkaJazyka", "Zorvilka je i\xC2\xA0v\xC2\xA0češtině.",
     "a one-line link at the top of the Czech page, shown once to a browser set to your language: "
     "it opens the page in your language; say that the program is also in your language: "
     "\"Zorvilka is also available in English.\""},
    {TextStranky::zavritNabidku, "zavritNabidku", "Zavřít",
     "the name a screen reader says for the × button that closes the offer of the page in your "
     "language"},
    {TextStranky::vlastniDatum, "vlastniDatum", "Vyzkoušet vlastní datum",
     "a button above a reading that a shared link opened (somebody else's date): empties the "
     "fields for the visitor's own date of birth"},
    {TextStranky::pridatDatum, "pridatDatum", "Přidat druhé datum",
     "a button under a reading: empties the fields for a second date, whose reading is then "
     "shown beside the first"},
    {TextStranky::odebratDatum, "odebratDatum", "Odebrat druhé datum",
     "a button under two readings shown side by side: leaves the first reading alone"},
    // %1 the first date, as running text writes it.
    {TextStranky::vyzvaDruhe, "vyzvaDruhe",
     "Zadejte druhé datum, které se ukáže vedle %1, a\xC2\xA0stiskněte OK",
     "over the fields after \"Přidat druhé datum\": %1 the date already read, as running text "
     "writes it; \"Zadejte druhé datum, které se ukáže vedle 3. 11. 1992, a stiskněte OK\""},
    // %1 and %2 the two dates.
    {TextStranky::dvojiceDat, "dvojiceDat", "%1 a\xC2\xA0%2",
     "two dates read side by side, in the browser's tab and over the picture: \"Zorvilka – 3. 11. "
     "1992 a 15. 6. 1980\""},
    // %1 the one shared result, as sdiliRok... names it.
    {TextStranky::sdileji, "sdileji", "Obě data sdílejí %1.",
     "over two readings side by side, in their copied text and heard after them, when they have "
     "one result alike: %1 that result, named as below; \"Obě data sdílejí znamení Blíženci.\" "
     "Only what the tables give: say nothing of the pair itself. No colon or bracket: a "
     "synthesizer spells them out"},
    // %1 the shared results but the last, joined by commas; %2 the last.
    {TextStranky::sdilejiVice, "sdilejiVice", "Obě data sdílejí %1 a\xC2\xA0%2.",
     "the same sentence when the two readings have two results alike or more, each named as "
     "below: %1 all but the last, joined by commas, %2 the last, joined as your language joins "
     "the last item of a list; \"Obě data sdílejí znamení Blíženci a živel kov.\", \"Obě data "
     "sdílejí místo Korea, znamení Blíženci a živel kov.\""},
    {TextStranky::nesdileji, "nesdileji", "Data nemají žádný společný výsledek.",
     "the same sentence when the two readings have no result alike"},
    {TextStranky::sdiliRok, "sdiliRok", "rok minulého života %1",
     "a shared result inside \"Obě data sdílejí %1.\": %1 the year around which the past life "
     "was lived; \"rok minulého života 1785\""},
    {TextStranky::sdiliPohlavi, "sdiliPohlavi", "pohlaví v\xC2\xA0minulém životě %1",
     "a shared result inside the same sentence: %1 the sex of the past life, as the announcement "
     "says it (\"muž\", \"žena\")"},
    {TextStranky::sdiliMisto, "sdiliMisto", "místo %1",
     "a shared result inside the same sentence: %1 the place of the past life; \"místo Korea\""},
    {TextStranky::sdiliPovolani, "sdiliPovolani", "povolání %1",
     "a shared result inside the same sentence: %1 the occupation of the past life; \"povolání "
     "Vědma\""},
    {TextStranky::sdiliZnameni, "sdiliZnameni", "znamení %1",
     "a shared result inside the same sentence: %1 the zodiac sign; \"znamení Blíženci\""},
    {TextStranky::sdiliCinu, "sdiliCinu", "čínský horoskop %1",
     "a shared result inside the same sentence: %1 the Chinese sign's animal; \"čínský horoskop "
     "Opice\""},
    {TextStranky::sdiliZivel, "sdiliZivel", "živel %1",
     "a shared result inside the same sentence: %1 the Chinese year's element; \"živel kov\""},
    {TextStranky::spolecneZnacka, "spolecneZnacka", "společné",
     "a small mark beside each result that two readings side by side have alike (an adjective "
     "for \"shared\", \"in common\")"},
    // %1 the second date as the link writes it.
    {TextStranky::druheNectene, "druheNectene",
     "Druhé datum z\xC2\xA0odkazu %1 se nepřečetlo, protože se nepodařilo přečíst první datum.",
     "under the fields, and heard, when a shared link names two dates and its first cannot be "
     "read (a field empty, a year written short): %1 the second date as the link writes it; "
     "\"Druhé datum z odkazu 15.6.1980 se nepřečetlo, protože se nepodařilo přečíst první "
     "datum.\" No "
     "colon or bracket: a synthesizer spells them out"},
    // %1 what follows the second date, as the link writes it.
    {TextStranky::zbytekOdkazu, "zbytekOdkazu",
     "Odkaz může obsahovat nejvýše dvě data. Zbytek odkazu %1 se nepřečetl.",
     "over the readings, and heard, when a shared link names more than two dates: the page reads "
     "the first two; %1 what follows the second date, as the link writes it; \"Odkaz může "
     "obsahovat nejvýše dvě data. Zbytek odkazu 1.1.2000 se nepřečetl.\" No colon or bracket: a "
     "synthesizer "
     "spells them out"},
};
static_assert(poKlicich(kTextyStrankyCs), "the page's texts in the order of their keys");
using TextyStranky = std::array<std::string_view, std::size(kTextyStrankyCs)>;
// The names the page knows its texts by, in the order of their keys: without the notes for
// translators, which only the template of the translations needs (a program that looked the
// names up in the table above would carry every note).
inline constexpr TextyStranky kJmenaTextuStranky = [] {
  TextyStranky jmena{};
  for (std::size_t i = 0; i < jmena.size(); ++i) jmena[i] = kTextyStrankyCs[i].jmeno;
  return jmena;
}();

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
  t.stranka = preloz(kKontextStranky, kTextyStrankyCs, j);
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
  for (std::size_t i = 0; i < std::size(kPopiskyCs); ++i)
    if (kPopiskyCs[i].cesky == cesky) return kTextyFrontEndu[index(j)].popisky[i];
  return {};
}

}  // namespace zorvilka::okno
