// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's rules without a window: the field rule, placement, legible colours, and the
// reading as text, as an announcement and as JSON.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QString>
#include <array>
#include <optional>
#include <string>

#include "engine/cina.h"
#include "engine/nastav.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "engine/znameni.h"
#include "okno/barvy.h"
#include "okno/rozvrzeni.h"
#include "okno/umisteni.h"
#include "tests/support/cela_data.h"
#include "tests/support/stav_test.h"
#include "vyklad/cteni.h"
#include "vyklad/pole.h"
#include "vyklad/popis.h"
#include "vyklad/zapis.h"

namespace zorvilka::okno {
namespace {

TEST(Pole, TheFieldRule) {
  using enum Cteni;
  const struct {
    std::string text;
    Meze meze;
    Precteno ocekavano;
  } kCases[] = {
      {"15", kDny, {15, presne}},
      {"  7\t", kDny, {7, presne}},
      {"+12", kMesice, {12, presne}},
      {"007", kDny, {7, presne}},
      {"45", kDny, {31, upraveno}},
      {"0", kDny, {1, upraveno}},
      {"-3", kDny, {1, upraveno}},
      {"13", kMesice, {12, upraveno}},
      {"1850", {1900, 2026}, {1900, upraveno}},
      {"2100", {1900, 2026}, {2026, upraveno}},
      {std::string(400, '9'), {1900, 2026}, {2026, upraveno}},
      {"-" + std::string(400, '9'), {1900, 2026}, {1900, upraveno}},
      {"", kDny, {1, nerozpoznano}},
      {"   ", kMesice, {1, nerozpoznano}},
      {"-", kDny, {1, nerozpoznano}},
      {"1e3", {1900, 2026}, {1900, nerozpoznano}},
      {"12.5", kDny, {1, nerozpoznano}},
      {"1 2", kDny, {1, nerozpoznano}},
      {"+-1", kDny, {1, nerozpoznano}},
      {"patnáct", kDny, {1, nerozpoznano}},
      {"١٢", kDny, {1, nerozpoznano}},  // Arabic-Indic digits are no decimal digits here
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ctiPole(c.text, c.meze), c.ocekavano);
  }
}

// What typing lets into a field: digits, signs and the locale's decimal separator only.
TEST(Pole, TypedCharacters) {
  const struct {
    char32_t znak;
    char32_t desetinna;
    bool povoleno;
  } kCases[] = {
      {U'0', U',', true},  {U'9', U',', true},  {U'+', U',', true},  {U'-', U',', true},
      {U',', U',', true},  {U'.', U',', false}, {U'.', U'.', true},  {U',', U'.', false},
      {U' ', U',', false}, {U'a', U',', false}, {U'/', U',', false}, {U':', U',', false},
      {U'٣', U',', false},  // an Arabic-Indic digit is no digit for the field rule
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(static_cast<std::uint32_t>(c.znak));
    EXPECT_EQ(povolenyZnak(c.znak, c.desetinna), c.povoleno);
  }
}

// What a field lets in, typed or pasted: a text passes only when every character would pass.
TEST(Pole, PastedTexts) {
  const struct {
    std::u16string_view text;
    bool povoleno;
  } kCases[] = {
      {u"", true},
      {u"1980", true},
      {u"-4", true},
      {u"12,5", true},
      {u"abc", false},
      {u"1 5", false},
      {u"\u00A015", false},
      {u"\u202E21", false},
      {u"\uFF11\uFF19", false},  // fullwidth digits
      {u"1\U0001D7CF", false},   // a mathematical digit, beyond the first plane
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text.size());
    EXPECT_EQ(povolenyText(c.text, U','), c.povoleno);
  }
}

// The OK button's path: every field by the field rule within its bounds on today's date (the
// year's last one is today's), and what the window shows of the date read.
TEST(Pole, WhatOkShows) {
  using enum Cteni;
  using Texty = std::array<std::string_view, kPocetVysledku>;  // in the order of Co
  inicializuj();
  const struct {
    TextyPoli texty;
    Datum dnes;
    Precteno den, mesic, rok;
    Texty cs;  // the results in Czech
    Texty en;  // and in English
  } kCases[] = {
      {{"15", "6", "1980"},
       {16, 12, 2026},
       {15, presne},
       {6, presne},
       {1980, presne},
       {"3", "46", "1200", "Muž", "Jih Ameriky", "Alchymista", "Blíženci", "Opice"},
       {"3", "46", "1200", "a man", "South America", "Alchemist", "Gemini", "Monkey"}},
      {{" 3 ", "+11", "1992"},
       {1, 1, 1995},
       {3, presne},
       {11, presne},
       {1992, presne},
       {"8", "2", "1100", "Žena", "Korea", "Vědma", "Štír", "Opice"},
       {"8", "2", "1100", "a woman", "Korea", "Wise woman", "Scorpio", "Monkey"}},
      // On its birthday the age has grown; the month and day are read within their bounds.
      {{"45", "0", "2030"}, {31, 1, 2026}, {31, upraveno}, {1, upraveno}, {2026, upraveno}, {}, {}},
      {{"", "abc", "1850"},
       {16, 12, 2026},
       {1, nerozpoznano},
       {1, nerozpoznano},
       {1900, upraveno},
       {},
       {}},
      {{"1", "1", "2150"},
       {1, 1, 2150},
       {1, presne},
       {1, presne},
       {kNejvyssiRok, upraveno},
       {},
       {}},
      // The window reads a year written short by the field rule, as its spin box would.
      {{"15", "6", "80"}, {16, 12, 2026}, {15, presne}, {6, presne}, {1900, upraveno}, {}, {}},
  };
  for (const auto& c : kCases) {
    for (const auto& [j, vysledky] : {std::pair{Jazyk::cs, c.cs}, std::pair{Jazyk::en, c.en}}) {
      SCOPED_TRACE(std::string(kodJazyka(j)) + " " + std::string(c.texty.den) + "." +
                   std::string(c.texty.mesic) + "." + std::string(c.texty.rok));
      const Vyklad o = cti(c.texty, c.dnes, j, kPravidlaOkna, kObsahOkna);
      EXPECT_EQ(o.pole[0].precteno, c.den);
      EXPECT_EQ(o.pole[1].precteno, c.mesic);
      EXPECT_EQ(o.pole[2].precteno, c.rok);
      EXPECT_EQ(o.chyba, "");
      EXPECT_EQ(o.datum, (Datum{c.den.hodnota, c.mesic.hodnota, c.rok.hodnota}));
      EXPECT_EQ(o.stav.den, c.den.hodnota);
      EXPECT_EQ(o.stav.rok, c.rok.hodnota);
      if (vysledky[0].empty()) continue;
      for (std::size_t i = 0; i < kPocetVysledku; ++i) EXPECT_EQ(o.vysledky[i], vysledky[i]) << i;
    }
  }
  uvolni();
}

// A reading builds the texts its front end shows and no other: the tool's text has no JSON, its
// JSON no text, the windows no page texts; the state, the age and a day past its month's end
// are always there.
TEST(Pole, AReadingBuildsWhatIsAskedFor) {
  inicializuj();
  constexpr Datum kDnes{16, 12, 2026};
  const auto prazdne = [](const Vyklad& v) {
    std::string co;
    for (const auto& [nazev, t] : {std::pair{"vysledky", v.vysledky[0]},
                                   {"faktaZnameni", v.faktaZnameni},
                                   {"faktaCiny", v.faktaCiny},
                                   {"precteno", v.precteno},
                                   {"duvody", v.duvody},
                                   {"vzacnost", v.vzacnost},
                                   {"text", v.text},
                                   {"ohlaseni", v.ohlaseni},
                                   {"hlaseni", v.hlaseni},
                                   {"json", v.json}})
      if (t.empty()) co += std::string(co.empty() ? "" : " ") + nazev;
    return co;
  };
  const struct {
    Obsah co;
    std::string_view prazdne;  // the texts left empty
  } kCases[] = {
      {Obsah::text,
       "vysledky faktaZnameni faktaCiny precteno duvody vzacnost ohlaseni hlaseni json"},
      {Obsah::json,
       "vysledky faktaZnameni faktaCiny precteno duvody vzacnost text ohlaseni hlaseni"},
      {kObsahOkna, "faktaZnameni faktaCiny precteno duvody vzacnost hlaseni json"},
      {kObsahStranky, ""},
  };
  for (const auto& c : kCases) {
    const Vyklad v = cti(Datum{31, 2, 1999}, kDnes, Jazyk::cs, c.co);
    EXPECT_EQ(prazdne(v), c.prazdne);
    EXPECT_EQ(v.vek, 27);
    EXPECT_EQ(v.stav.rokzivota,
              cti(Datum{31, 2, 1999}, kDnes, Jazyk::cs, kObsahStranky).stav.rokzivota);
    EXPECT_EQ(v.kalendar, "31.\u00A02. v\u00A0kalendáři není, výklad ho čte jako každý jiný den.");
  }
  // The tool's text and JSON are the page's, to the byte.
  const Vyklad vse = cti(Datum{15, 6, 1980}, kDnes, Jazyk::cs, kObsahStranky);
  EXPECT_EQ(cti(Datum{15, 6, 1980}, kDnes, Jazyk::cs, Obsah::text).text, vse.text);
  EXPECT_EQ(cti(Datum{15, 6, 1980}, kDnes, Jazyk::cs, Obsah::json).json, vse.json);
  uvolni();
}

// The page's OK: its own rules (a year written short not read, the typed text isolated), the
// order of what it says (what was read, why, then the reading) and the tool's dates as given.
TEST(Pole, WhatThePageAndTheToolShow) {
  inicializuj();
  constexpr Datum kDnes{16, 12, 2026};
  const std::string ctyrmi = "rok zadejte čtyřmi číslicemi (1992, ne 92)";
  const std::string precteno15 = "Přečteno jako 15.\u00A06.\u00A01900";
  const struct {
    TextyPoli texty;
    std::string chyba;
    std::string duvody;  // when read
    std::string kalendar;
  } kCases[] = {
      {{"15", "6", "1980"}, "", "", ""},
      {{"15", "6", "92"}, ctyrmi, "", ""},
      {{"15", "6", "+0092"}, ctyrmi, "", ""},
      // The other fields' messages come first, in the fields' order.
      {{"45", "6", "92"}, "Den \u206845\u2069 neexistuje, použit 31. " + ctyrmi, "", ""},
      {{"15", "6", "1850"}, "", "Rok \u20681850\u2069 je mimo roky 1900 až 2026, použit 1900.", ""},
      {{"31", "2", "1999"},
       "",
       "31.\u00A02. v\u00A0kalendáři není, výklad ho čte jako každý jiný den.",
       "31.\u00A02. v\u00A0kalendáři není, výklad ho čte jako každý jiný den."},
      {{"x", "2", "2001"}, "", "Den \u201E\u2068x\u2069\u201C není celé číslo, použit 1.", ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.texty.den) + "." + std::string(c.texty.mesic) + "." +
                 std::string(c.texty.rok));
    const Vyklad o = cti(c.texty, kDnes, Jazyk::cs, kPravidlaStranky, kObsahStranky);
    EXPECT_EQ(o.chyba, c.chyba);
    EXPECT_EQ(o.posledniRok, 2026);
    if (!c.chyba.empty()) {
      // No reading: nothing of one, and screen readers hear the reasons.
      EXPECT_EQ(o.hlaseni, c.chyba);
      EXPECT_EQ(o.json, "");
      EXPECT_EQ(o.text, "");
      continue;
    }
    EXPECT_EQ(o.duvody, c.duvody);
    EXPECT_EQ(o.kalendar, c.kalendar);
    EXPECT_EQ(o.precteno, "Přečteno jako " + datumVTextu(o.datum));
    // Then how rare its past life is, which the page shows under it.
    const std::string vzacnost = ohlaseniVzacnosti(stav, Jazyk::cs);
    EXPECT_EQ(o.hlaseni, (c.duvody.empty() ? "" : o.precteno + ". " + c.duvody + " ") + o.ohlaseni +
                             " " + vzacnost);
    EXPECT_EQ(o.vzacnost, vzacnostVTextu(stav, Jazyk::cs));
    // The tool's path reads the date read the same, to the byte.
    const Vyklad n = cti(o.datum, kDnes, Jazyk::cs, kObsahStranky);
    EXPECT_EQ(n.json, o.json);
    EXPECT_EQ(n.text, o.text);
    EXPECT_EQ(n.kalendar, o.kalendar);
    EXPECT_EQ(n.duvody, o.kalendar);
  }
  EXPECT_EQ(cti(Datum{15, 6, 1850}, kDnes, Jazyk::cs, kObsahStranky).chyba,
            "rok narození nesmí být dřívější než 1900");
  EXPECT_EQ(cti(Datum{32, 6, 80}, kDnes, Jazyk::cs, kObsahStranky).chyba,
            "den musí být od 1 do 31; rok zadejte čtyřmi číslicemi (1980, ne 80)");
  uvolni();
}

// A whole date as people type or paste it into one field, and what is no whole date: its parts'
// texts as written, for the fields.
TEST(Pole, AWholeDateInOneField) {
  using D = std::array<std::string_view, 3>;
  const struct {
    std::string_view text;
    std::optional<D> datum;
  } kCases[] = {
      {"15.6.1980", D{"15", "6", "1980"}},
      {"15. 6. 1980", D{"15", "6", "1980"}},
      {" 15.\u00A06.\u202F1980 ", D{"15", "6", "1980"}},
      {"15/6/1980", D{"15", "6", "1980"}},
      {"15/ 6/ 1980", D{"15", "6", "1980"}},
      {"1980-06-15", D{"15", "06", "1980"}},
      {"0015.06.01980", D{"0015", "06", "01980"}},  // leading zeros, kept as written
      {"15.6.80", D{"15", "6", "80"}},  // a year written short, which the page then refuses
      {"15", std::nullopt},
      {"15.6", std::nullopt},
      {"15.6.1980.7", std::nullopt},
      {"1980.7.8", std::nullopt},  // a link's year with parts beyond it: no day of four digits
      {"123.6.1980", std::nullopt},
      {"0123.6.1980", std::nullopt},
      {"1980-6-150", std::nullopt},
      {"15.6/1980", std::nullopt},  // two kinds of separator
      {"80-06-15", std::nullopt},   // the ISO form has a year of four digits
      {"1980 - 06 - 15", std::nullopt},
      {"15 .6.1980", std::nullopt},
      {"15..1980", std::nullopt},
      {"a.b.c", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : kCases) {
    const auto d = celeDatum(c.text);
    EXPECT_EQ(d ? std::optional(d->casti) : std::nullopt, c.datum) << c.text;
  }
}

// The one reader of a whole date over the table that the tool's and the page's tests run too
// (tests/support/cela_data.txt): the date it reads in each text, or none.
TEST(Pole, TheTableOfWholeDates) {
  for (const testy::ZapsaneDatum& z : testy::celaData()) {
    const auto d = celeDatum(z.text);
    EXPECT_EQ(d ? std::optional(d->datum) : std::nullopt, z.datum) << '"' << z.text << '"';
  }
}

// A link's date as the fields' texts: a whole date's parts, else the text split at its dots,
// the year's part keeping whatever follows.
TEST(Pole, ALinksDateAsTheFields) {
  using D = std::array<std::string_view, 3>;
  const struct {
    std::string_view text;
    D pole;
  } kCases[] = {
      {"15.6.1980", {"15", "6", "1980"}},
      {"15.\u00A06.\u00A01980", {"15", "6", "1980"}},
      {"3/11/1992", {"3", "11", "1992"}},
      {"1980-06-15", {"15", "06", "1980"}},
      {"15.6.1980.7", {"15", "6", "1980.7"}},
      {"15.6", {"15", "6", ""}},
      {"15", {"15", "", ""}},
      {"", {"", "", ""}},
      {"15.x.", {"15", "x", ""}},
      {"..", {"", "", ""}},
  };
  for (const auto& c : kCases) EXPECT_EQ(poleOdkazu(c.text), c.pole) << c.text;
}

// The page reads no date with an empty field, says which, and asks for the first one; a whole
// date in any field is that date, spread over the three.
TEST(Pole, ThePageAsksForEmptyFieldsAndSpreadsAWholeDate) {
  inicializuj();
  constexpr Datum kDnes{16, 12, 2026};
  const struct {
    TextyPoli texty;
    std::string chyba;                // empty: read
    std::int32_t oprava;              // the field to put right first
    std::array<std::string, 3> pole;  // the texts read
  } kCases[] = {
      {{"", "", ""}, "Den není vyplněn. Měsíc není vyplněn. Rok není vyplněn.", 0, {"", "", ""}},
      {{"15", " ", "1980"}, "Měsíc není vyplněn.", 1, {"15", " ", "1980"}},
      {{"15", "6", ""}, "Rok není vyplněn.", 2, {"15", "6", ""}},
      // An empty field comes before a year written short.
      {{"", "6", "92"},
       "Den není vyplněn. rok zadejte čtyřmi číslicemi (1992, ne 92)",
       0,
       {"", "6", "92"}},
      {{"15.6.1980", "", ""}, "", -1, {"15", "6", "1980"}},
      {{"", "15. 6. 1980", "3"}, "", -1, {"15", "6", "1980"}},
      {{"1", "2", "1980-06-15"}, "", -1, {"15", "06", "1980"}},
      {{"15/6/80", "", ""}, "rok zadejte čtyřmi číslicemi (1980, ne 80)", 2, {"15", "6", "80"}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.texty.den) + "|" + std::string(c.texty.mesic) + "|" +
                 std::string(c.texty.rok));
    const Vyklad o = cti(c.texty, kDnes, Jazyk::cs, kPravidlaStranky, kObsahStranky);
    EXPECT_EQ(o.chyba, c.chyba);
    EXPECT_EQ(o.oprava, c.oprava);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(o.pole[i].text, c.pole[i]) << i;
    if (c.chyba.empty()) {
      EXPECT_EQ(o.datum, (Datum{15, 6, 1980}));
      EXPECT_EQ(o.json, cti(Datum{15, 6, 1980}, kDnes, Jazyk::cs, kObsahStranky).json);
    }
  }
  // The windows keep their rule: an empty field reads as its minimum, a whole date is no number.
  const Vyklad w = cti({"", "15.6.1980", "1980"}, kDnes, Jazyk::cs, kPravidlaOkna, kObsahOkna);
  EXPECT_EQ(w.chyba, "");
  EXPECT_EQ(w.datum, (Datum{1, 1, 1980}));
  uvolni();
}

// Keeps the window's design corner where it fits; else moves it just enough, or centres it.
TEST(Umisteni, TheWindowFitsTheScreen) {
  constexpr Bod kNavrh{181, 82};
  const struct {
    Obdelnik plocha;
    Bod ocekavano;
  } kCases[] = {
      {{0, 0, 1024, 768}, {181, 82}},
      {{0, 0, 300, 768}, {76, 82}},       // too narrow there: moved left to fit
      {{0, 100, 1024, 768}, {181, 100}},  // a panel at the top: moved down
      {{1024, 0, 800, 600}, {1024, 82}},  // a second screen to the right
      {{0, 0, 200, 600}, {-12, 152}},     // too small: centred
  };
  for (const auto& c : kCases) EXPECT_EQ(umisteni(kNavrh, 224, 295, c.plocha), c.ocekavano);
}

TEST(Barvy, ContrastByTheWcagFormula) {
  const struct {
    Barva a, b;
    double pomer;
  } kPary[] = {{{0, 0, 0}, {255, 255, 255}, 21.0},
               {{255, 255, 255}, {255, 255, 255}, 1.0},
               {{0x77, 0x77, 0x77}, {255, 255, 255}, 4.48},
               {{0x76, 0x76, 0x76}, {255, 255, 255}, 4.54},
               {{0, 0, 255}, {255, 255, 255}, 8.59}};
  for (const auto& p : kPary) {
    EXPECT_NEAR(kontrast(p.a, p.b), p.pomer, 0.005);
    EXPECT_EQ(kontrast(p.a, p.b), kontrast(p.b, p.a));
  }
}

// On a dark window every design colour becomes one of its own hue that reaches 4.5:1; on a
// light one it stays the design's.
TEST(Barvy, ResultsStayLegibleOnDarkWindows) {
  const struct {
    Barva okno, text;
    bool tmava;
  } kOkna[] = {{{239, 239, 239}, {0, 0, 0}, false},   {{255, 255, 255}, {0, 0, 0}, false},
               {{53, 53, 53}, {255, 255, 255}, true}, {{30, 30, 30}, {220, 220, 220}, true},
               {{49, 54, 59}, {252, 252, 252}, true}, {{80, 80, 80}, {240, 240, 240}, true}};
  for (const auto& o : kOkna) {
    EXPECT_EQ(jeTmava(o.okno, o.text), o.tmava);
    for (const Vysledek* v : kVysledky) {
      const Barva c = barvaNaOkne(v->barva, o.okno, o.text);
      SCOPED_TRACE(std::string(v->jmeno));
      if (!o.tmava) {
        EXPECT_EQ(c, v->barva);
        continue;
      }
      EXPECT_GE(kontrast(c, o.okno), kNejmensiKontrast);
      EXPECT_GE(svetlost(c), svetlost(v->barva));
      // The same hue: the channels keep their order.
      EXPECT_EQ(c.r >= c.g, v->barva.r >= v->barva.g);
      EXPECT_EQ(c.g >= c.b, v->barva.g >= v->barva.b);
    }
  }
  // Navy on Fusion's dark grey, as seen on screen.
  EXPECT_EQ(citelna(kNamornicka, {53, 53, 53}), (Barva{0x93, 0x93, 0xff}));
}

using testy::CteniStavu;

TEST_F(CteniStavu, AsText) {
  nastav(15, 6, 1980);
  EXPECT_EQ(jakoText(stav, 44),
            "Datum vašeho narození: 15.6.1980\n"
            "Šťastné číslo: 3\n"
            "Věk: 44\n"
            "Znamení: Blíženci\n"
            "Čínský horoskop: Opice\n"
            "V minulém životě jste...\n"
            "  žil(a) kolem roku: 1200\n"
            "  byl(a): Muž\n"
            "  žil(a) na místě zvaném: Jih Ameriky\n"
            "  pracoval(a) jako: Alchymista\n"
            "Stejný minulý život: 42 ze\u00A073\u00A0049 dnů narození v\u00A0letech 1900–2099\n");
}

// What a screen reader speaks: sentences, the date as said aloud, no colon or bracket.
TEST_F(CteniStavu, AsAnnouncement) {
  const struct {
    Datum d;
    std::int32_t vek;
    const char* text;
  } kCases[] = {
      {{15, 6, 1980},
       46,
       "Datum narození 15.\u00A06.\u00A01980. Šťastné číslo 3, věk 46, znamení Blíženci, čínský "
       "horoskop "
       "Opice. V minulém životě kolem roku 1200, muž, místo Jih Ameriky, povolání Alchymista."},
      {{3, 11, 1992},
       34,
       "Datum narození 3.\u00A011.\u00A01992. Šťastné číslo 8, věk 34, znamení Štír, čínský "
       "horoskop "
       "Opice. V minulém životě kolem roku 1100, žena, místo Korea, povolání Vědma."},
  };
  for (const auto& c : kCases) {
    nastav(c.d.den, c.d.mesic, c.d.rok);
    const std::string t = ohlaseni(stav, c.vek);
    EXPECT_EQ(t, c.text);
    EXPECT_EQ(t.find_first_of(":()"), std::string::npos);
  }
}

// Strings as Qt's compact JSON writes them, for the characters that need escaping and some
// that do not.
TEST(Json, StringsAsQtWritesThem) {
  std::string vse;
  for (int c = 1; c < 0x80; ++c) vse.push_back(static_cast<char>(c));
  for (const std::string& t : {std::string("Šťastné \"číslo\" \\ /"), vse, std::string()}) {
    std::string nase;
    pripojJsonRetezec(nase, t);
    const QByteArray pole =
        QJsonDocument(QJsonArray{QString::fromStdString(t)}).toJson(QJsonDocument::Compact);
    EXPECT_EQ(nase, pole.mid(1, pole.size() - 2).toStdString());
  }
}

TEST(Texty, TodayAndRunningTextDates) {
  EXPECT_EQ(dnesJe({16, 12, 2026}), "Dnes je 16.12.2026");
  EXPECT_EQ(datumVTextu({1, 1, 1900}), "1.\u00A01.\u00A01900");
  EXPECT_EQ(nadpisOProgramu("1.2.0", Jazyk::cs), "Zorvilka 1.2.0");
}

// What each field's text became, as said next to it; today is in 2026.
TEST(Texty, FieldMessages) {
  const struct {
    Cast cast;
    std::string_view text;
    std::string_view zprava;
  } kCases[] = {
      {Cast::den, "15", ""},
      {Cast::den, " 7 ", ""},
      {Cast::den, "45", "Den 45 neexistuje, použit 31."},
      {Cast::den, "-3", "Den -3 neexistuje, použit 1."},
      {Cast::den, "1e3", "Den „1e3“ není celé číslo, použit 1."},
      {Cast::den, "", "Den není vyplněn, použit 1."},
      {Cast::mesic, "  ", "Měsíc není vyplněn, použit 1."},
      {Cast::mesic, "13", "Měsíc 13 neexistuje, použit 12."},
      {Cast::rok, "1850", "Rok 1850 je mimo roky 1900 až 2026, použit 1900."},
      {Cast::rok, "2100", "Rok 2100 je mimo roky 1900 až 2026, použit 2026."},
      {Cast::rok, std::string_view("9999999999999999", 16),
       "Rok 999999999999… je mimo roky 1900 až 2026, použit 2026."},
      {Cast::rok, "čtrnáct set třicet", "Rok „čtrnáct set …“ není celé číslo, použit 1900."},
  };
  for (const auto& c : kCases) {
    const Precteno p = ctiPole(c.text, mezePole(c.cast, 2026));
    EXPECT_EQ(zpravaPole(c.cast, c.text, p, 2026), c.zprava) << c.text;
  }
}

TEST(Texty, FactsOfTheSigns) {
  EXPECT_EQ(faktaZnameni(znameniDne(15, 6)), "Blíženci: 21.\u00A05. – 21.\u00A06.");
  EXPECT_EQ(faktaZnameni(znameniDne(31, 12)), "Kozoroh: 22.\u00A012. – 20.\u00A01.");
  EXPECT_EQ(faktaCiny(rokCiny({15, 6, 1980})),
            "Opice, živel kov: od 16.\u00A02.\u00A01980 do 4.\u00A02.\u00A01981");
  EXPECT_EQ(faktaCiny(rokCiny({1, 1, 1900})), "Kanec, živel země: do 30.\u00A01.\u00A01900");
  EXPECT_EQ(faktaCiny(rokCiny({1, 6, 2099})), "Koza, živel země: od 21.\u00A01.\u00A02099");
}

// The same messages and facts in the other languages: the words come from their tables, the
// dates as each language writes them in running text.
TEST(Texty, FieldMessagesAndFactsTranslated) {
  const struct {
    Jazyk jazyk;
    Cast cast;
    std::string_view text;
    std::string_view zprava;
  } kZpravy[] = {
      {Jazyk::en, Cast::den, "45", "Day 45 does not exist; using 31."},
      {Jazyk::en, Cast::mesic, "", "Month is empty; using 1."},
      {Jazyk::en, Cast::den, "1e3", "Day “1e3” is not a whole number; using 1."},
      {Jazyk::en, Cast::rok, "1850", "Year 1850 is outside the years 1900 to 2026; using 1900."},
      {Jazyk::sk, Cast::den, "45", "Deň 45 neexistuje, použije sa 31."},
      {Jazyk::sk, Cast::mesic, "", "Mesiac nie je vyplnený, použije sa 1."},
      {Jazyk::sk, Cast::den, "x", "Deň „x“ nie je celé číslo, použije sa 1."},
      {Jazyk::sk, Cast::rok, "2100",
       "Rok 2100 nie je v\u00A0rozsahu rokov 1900 až 2026, použije sa 2026."},
  };
  for (const auto& c : kZpravy) {
    const Precteno p = ctiPole(c.text, mezePole(c.cast, 2026));
    EXPECT_EQ(zpravaPole(c.cast, c.text, p, 2026, c.jazyk), c.zprava) << c.text;
  }
  EXPECT_EQ(faktaZnameni(znameniDne(15, 6), Jazyk::en), "Gemini: 21\u00A0May – 21\u00A0June");
  EXPECT_EQ(faktaZnameni(znameniDne(15, 6), Jazyk::sk), "Blíženci: 21.\u00A05. – 21.\u00A06.");
  EXPECT_EQ(faktaCiny(rokCiny({15, 6, 1980}), Jazyk::en),
            "Metal Monkey: from 16\u00A0February\u00A01980 to 4\u00A0February\u00A01981");
  EXPECT_EQ(faktaCiny(rokCiny({1, 1, 1900}), Jazyk::sk),
            "Diviak, živel zem: do 30.\u00A01.\u00A01900");
  EXPECT_EQ(faktaCiny(rokCiny({1, 6, 2099}), Jazyk::en),
            "Earth Goat: from 21\u00A0January\u00A02099");
}

}  // namespace
}  // namespace zorvilka::okno
