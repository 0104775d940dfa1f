// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The program in every language: the language chosen from the locale, the catalogue's
// translations, and every reading of every date in each language against the Czech reading.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "cli/texty.h"
#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/rozvrzeni.h"
#include "qt/texty.h"
#include "tests/support/kazde_datum.h"
#include "tests/support/stav_test.h"
#include "vyklad/jazyk.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"

namespace zorvilka::okno {
namespace {

using enum Jazyk;

TEST(Jazyk, FromTheLocaleAsGettextChooses) {
  const struct {
    Prostredi p;  // LANGUAGE, LC_ALL, LC_MESSAGES, LANG
    Jazyk ocekavany;
  } kCases[] = {
      {{"", "", "", ""}, cs},
      {{"", "", "", "C"}, cs},
      {{"", "", "", "POSIX"}, cs},
      {{"", "", "", "en_GB.UTF-8"}, en},
      {{"", "", "", "en"}, en},
      {{"", "", "", "sk_SK"}, sk},
      {{"", "", "", "sk_SK.UTF-8@euro"}, sk},
      {{"", "", "", "cs_CZ.UTF-8"}, cs},
      {{"", "", "", "de_DE.UTF-8"}, cs},
      {{"", "", "", "english"}, cs},
      {{"", "sk_SK.UTF-8", "", "en_GB.UTF-8"}, sk},  // LC_ALL before LANG
      {{"", "", "en_US.UTF-8", "sk_SK.UTF-8"}, en},  // LC_MESSAGES before LANG
      {{"", "de_DE", "en_US", "sk_SK"}, cs},         // LC_ALL before LC_MESSAGES
      {{"", "C", "", "en_GB.UTF-8"}, cs},
      {{"", "", "C", "sk_SK.UTF-8"}, cs},
      // LANGUAGE, first entry that is ours, but never in the C locale (C or POSIX).
      {{"sk:en", "", "", "en_GB.UTF-8"}, sk},
      {{"de:en_GB:sk", "", "", "cs_CZ.UTF-8"}, en},
      {{"::sk", "", "", "en_US.UTF-8"}, sk},
      {{"en", "", "", "de_DE.UTF-8"}, en},
      {{"de", "", "", "en_GB.UTF-8"}, cs},  // no entry of ours: untranslated
      {{"C:en", "", "", "de_DE.UTF-8"}, cs},
      {{"de:cs:en", "", "", "sk_SK.UTF-8"}, cs},
      {{"en", "", "", ""}, cs},
      {{"en", "", "", "C"}, cs},
      // Only C and POSIX are the C locale to glibc: C.UTF-8 and C@... take LANGUAGE, and
      // without it speak the untranslated language.
      {{"sk", "", "", "C.UTF-8"}, sk},
      {{"uk", "", "", "C.utf8"}, uk},
      {{"en", "C.UTF-8", "", "sk_SK"}, en},
      {{"", "", "", "C.UTF-8"}, cs},
      {{"de", "", "", "C.UTF-8"}, cs},
      {{"en", "POSIX", "", "sk_SK"}, cs},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.p.language) + "|" + std::string(c.p.lcAll) + "|" +
                 std::string(c.p.lcMessages) + "|" + std::string(c.p.lang));
    EXPECT_EQ(jazykZProstredi(c.p), c.ocekavany);
  }
}

// Windows names its locales as BCP 47 does; the Windows window picks its language by them.
TEST(Jazyk, FromWindowsLocaleNames) {
  const struct {
    std::string_view nazev;
    std::optional<Jazyk> jazyk;
  } kCases[] = {{"en-US", en},      {"en-GB", en},           {"sk-SK", sk},
                {"cs-CZ", cs},      {"de-DE", std::nullopt}, {"sr-Latn-RS", std::nullopt},
                {"", std::nullopt}, {"-SK", std::nullopt}};
  for (const auto& c : kCases) EXPECT_EQ(jazykLokalu(c.nazev), c.jazyk) << c.nazev;
}

TEST(Jazyk, TheLangOption) {
  const struct {
    std::string_view hodnota;
    std::optional<Jazyk> jazyk;
  } kCases[] = {{"cs", cs},           {"en", en},           {"sk", sk},
                {"", std::nullopt},   {"EN", std::nullopt}, {"en_GB", std::nullopt},
                {"de", std::nullopt}, {"sk ", std::nullopt}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(std::string(c.hodnota));
    EXPECT_EQ(jazykZKodu(c.hodnota), c.jazyk);
  }
  for (Jazyk j : kJazyky) EXPECT_EQ(jazykZKodu(kodJazyka(j)), j);
}

// Every text of the catalogue in its slots, with the context that tells equal Czech words apart.
void kazdyText(Jazyk j, const auto& f) {
  const TextyEnginu& t = texty(j);
  const TextyEnginu& c = texty(Jazyk::cs);
  for (std::size_t i = 0; i < c.mista.size(); ++i) f("misto", c.mista[i], t.mista[i]);
  for (std::size_t g = 0; g < c.muzi.size(); ++g)
    for (std::size_t k = 0; k < c.muzi[g].size(); ++k) {
      f("muz", c.muzi[g][k], t.muzi[g][k]);
      f("zena", c.zeny[g][k], t.zeny[g][k]);
    }
  for (std::size_t i = 0; i < 12; ++i) {
    f("znameni", c.znameni[i], t.znameni[i]);
    f("zvire", c.zvirata[i], t.zvirata[i]);
  }
  for (std::size_t i = 0; i < 2; ++i) f("pohlavi", c.pohlavi[i], t.pohlavi[i]);
  f("rozsah", c.rozsah.den, t.rozsah.den);
  f("rozsah", c.rozsah.mesic, t.rozsah.mesic);
  f("rozsah", c.rozsah.drivejsi, t.rozsah.drivejsi);
  f("rozsah", c.rozsah.pozdejsi, t.rozsah.pozdejsi);
  for (const auto& z : kPopiskyCs) f("popisek", z.cesky, popisek(z.klic, j));
  for (const auto& z : kTextyOknaCs) f("okno", z.cesky, text(z.klic, j));
}

// The texts a translation keeps as Czech writes them, each on purpose: names that read the same,
// and in Slovak the words that Slovak spells as Czech does.
const std::set<std::string_view> kStejneVAnglictine{
    "Yukon",   "Ontario", "Quebec",   "Labrador", "Wales", "Tibet", "Korea",
    "Barama",  "Sumatra", "Borneo",   "Chile",    "Egypt", "Bali",  "Bern",
    "Granada", "Ohio",    "Zorvilka", "OK",       "??"};
const std::set<std::string_view> kStejneVeSlovenstine{
    // places
    "Aljaška", "Yukon", "Kanada", "Labrador", "Wales", "Tibet", "Rusko", "Čína", "Mexiko", "Barama",
    "Turecko", "Portugalsko", "Sumatra", "Jáva", "Borneo", "Jalta", "Kuvajt", "Nová Guinea",
    "Filipíny", "Galapágy", "Grónsko", "Rumunsko", "Bulharsko", "Maďarsko", "Praha", "Moskva",
    "Egypt", "Laponsko", "Mongolsko", "Bali", "Bahamy", "Havaj", "Azory", "Bern", "Granada",
    "Fidži", "Ohio", "Tokio",
    // occupations
    "Kopáč", "Chemik", "Vrah", "Zlatník", "Knihovník", "Alchymista", "Herec", "Kat", "Hráč",
    "Markytánka", "Herečka", "Švadlena",
    // zodiac, Chinese animals, sexes
    "Ryby", "Býk", "Blíženci", "Rak", "Lev", "Panna", "Váhy", "Myš", "Drak", "Had", "Koza", "Pes",
    "Muž", "Žena", "muž", "žena",
    // captions, the window's words, the range messages' "až"; the no-break space between the
    // thousands of a number
    "Rok", "Šťastné číslo", "Dnes je %1", "Zorvilka", "OK", "??", "\u00A0"};
const std::set<std::string_view> kStejneVUkrajinstine{"Zorvilka", "OK", "??", "\u00A0"};
// Each translation with what it keeps.
const std::map<Jazyk, const std::set<std::string_view>*> kPreklady{
    {en, &kStejneVAnglictine}, {sk, &kStejneVeSlovenstine}, {uk, &kStejneVUkrajinstine}};

// The translations: every language of po/LINGUAS but Czech, the source language.
std::vector<Jazyk> jazykyPrekladu() {
  std::vector<Jazyk> j;
  for (Jazyk jazyk : kJazyky)
    if (jazyk != cs) j.push_back(jazyk);
  return j;
}

// What the translation into `j` keeps as Czech writes it. A language added to po/LINGUAS
// without its list fails here, rather than going unchecked.
const std::set<std::string_view>& stejneV(Jazyk j) {
  static const std::set<std::string_view> kNic;
  if (const auto it = kPreklady.find(j); it != kPreklady.end()) return *it->second;
  ADD_FAILURE() << kodJazyka(j) << ": no list of the texts it keeps as Czech in kPreklady";
  return kNic;
}

TEST(Katalog, NothingLeftCzechButTheListedNames) {
  for (Jazyk j : jazykyPrekladu()) {
    const auto& stejne = stejneV(j);
    std::set<std::string_view> pouzite;
    kazdyText(j, [&](std::string_view kde, std::string_view cesky, std::string_view preklad) {
      if (cesky.empty()) return;
      SCOPED_TRACE(std::string(kodJazyka(j)) + " " + std::string(kde) + " " + std::string(cesky));
      if (preklad == cesky) {
        EXPECT_TRUE(stejne.contains(cesky)) << "left Czech";
        pouzite.insert(cesky);
      } else {
        EXPECT_FALSE(stejne.contains(cesky)) << "listed as kept, but translated";
      }
    });
    // A name on the list that no longer occurs would hide a later mistake.
    for (std::string_view s : stejne) EXPECT_TRUE(pouzite.contains(s)) << s;
  }
}

// The same Czech text in the same context has one translation, over every slot of the tables
// (also the places that no day selects).
TEST(Katalog, OneTranslationForEachCzechText) {
  for (Jazyk j : jazykyPrekladu()) {
    std::map<std::pair<std::string_view, std::string_view>, std::string_view> preklady;
    kazdyText(j, [&](std::string_view kde, std::string_view cesky, std::string_view preklad) {
      const auto [it, novy] = preklady.try_emplace({kde, cesky}, preklad);
      EXPECT_EQ(it->second, preklad) << kodJazyka(j) << " " << kde << " " << cesky;
    });
  }
}

// The spoken and the written texts carry no sign a synthesizer would spell out, and no text
// has stray spaces.
TEST(Katalog, TidyTexts) {
  for (Jazyk j : kJazyky) {
    kazdyText(j, [&](std::string_view kde, std::string_view, std::string_view t) {
      if (t.empty() || kde == "rozsah") return;
      EXPECT_NE(t.front(), ' ') << t;
      EXPECT_NE(t.back(), ' ') << t;
      EXPECT_EQ(t.find("  "), std::string_view::npos) << t;
    });
    for (const auto& z : kTextyOknaCs) {
      if (z.klic < Text::ohlaseniDatum) continue;
      EXPECT_EQ(text(z.klic, j).find_first_of(":()[]"), std::string_view::npos) << text(z.klic, j);
    }
  }
}

// Czech and Slovak typography: a one-letter preposition or conjunction never ends a line, so it
// is joined to the next word by a no-break space, in every text of our own catalogues that is
// read on a screen (the windows', the page's, the tool's and the command line's texts). The
// tables' results and the window's captions keep the letters they were given ("Paní k dětem");
// the announcements are heard, where no line ends.
TEST(Katalog, NoOneLetterWordBeforeAPlainSpaceInCzechAndSlovak) {
  // After a space (a plain or a no-break one), a bracket or an opening quote; the text is UTF-8,
  // so the two-byte and three-byte signs are alternatives, not a bracket expression.
  const std::regex kJednopismenne("(^|\\s|\\(|\u00A0|\u201E)[vkszaouiVKSZAOUI] ");
  for (Jazyk j : {cs, sk}) {
    const auto over = [&](std::string_view kde, std::string_view t) {
      EXPECT_FALSE(std::regex_search(t.begin(), t.end(), kJednopismenne))
          << kodJazyka(j) << " " << kde << ": " << t;
    };
    for (const auto& z : kTextyOknaCs)
      if (z.klic < Text::ohlaseniDatum) over("okno", text(z.klic, j));
    for (const auto& z : kTextyStrankyCs) over(z.jmeno, text(z.klic, j));
    for (const auto& z : cli::kTextyNastrojeCs) over("cli", cli::text(z.klic, j));
    for (const auto& z : kTextyVolebCs) over("volby", text(z.klic, j));
  }
}

// What screen readers call the credits line holds the line's own words, after the © that a
// synthesizer would spell out, in the line's order: a user may say what the line shows to
// voice control.
TEST(Katalog, TheCreditsLinesNameHoldsTheLine) {
  constexpr std::string_view kZnak = "© ";
  for (Jazyk j : kJazyky) {
    const std::string_view radek = text(Text::podekovani, j);
    ASSERT_TRUE(radek.starts_with(kZnak)) << radek;
    EXPECT_NE(text(Text::podekovaniJmeno, j).find(radek.substr(kZnak.size())),
              std::string_view::npos)
        << text(Text::podekovaniJmeno, j) << " / " << radek;
  }
}

TEST(Katalog, RangeMessages) {
  const struct {
    Datum d;
    Jazyk j;
    const char* zprava;
  } kCases[] = {
      {{32, 1, 1980}, cs, "den musí být od 1 do 31"},
      {{0, 1, 1980}, en, "the day must be from 1 to 31"},
      {{32, 1, 1980}, sk, "deň musí byť od 1 do 31"},
      {{1, 13, 1980}, en, "the month must be from 1 to 12"},
      {{1, 13, 1980}, sk, "mesiac musí byť od 1 do 12"},
      {{1, 1, 1899}, en, "the year must be 1900 or later"},
      {{1, 1, 2027}, en, "the year must be 2026 or earlier"},
      // Joined, the reasons read alike: each with its article.
      {{45, 13, 1850},
       en,
       "the day must be from 1 to 31; the month must be from 1 to 12; the year must be 1900 or "
       "later"},
      {{15, 6, 92}, en, "enter the year in four digits (1992, not 92)"},
      {{15, 6, 92}, uk, "введіть рік чотирма цифрами (1992, а не 92)"},
      {{1, 1, 2027}, sk, "rok narodenia nesmie byť neskorší ako 2026"},
      {{1, 1, 1899}, cs, "rok narození nesmí být dřívější než 1900"},
      {{31, 12, 2026}, en, ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(zkontrolujDatum(c.d, 2026, c.j), c.zprava);
  EXPECT_EQ(zkontrolujDatum({1, 1, 1899}, 2026), zkontrolujDatum({1, 1, 1899}, 2026, cs));
}

// The design tables' texts: the captions by key, and the starting texts of the result labels
// through the engine's tables.
TEST(Katalog, TheDesignsTexts) {
  EXPECT_EQ(titulek(kGroupBox5, en), "lived around");
  EXPECT_EQ(titulek(kGroupBox5, sk), "žili okolo roku");
  EXPECT_EQ(text(kMesic, sk), "Mesiac");
  EXPECT_EQ(coToJe(kLabel12, en), "Chinese sign");
  // The zodiac sign alone is "Zodiac sign"; "Signs" is the group's over both signs.
  EXPECT_EQ(coToJe(kLabel11, en), "Zodiac sign");
  EXPECT_EQ(titulek(kGroupBox9, en), "Signs");
  EXPECT_EQ(coToJe(kLabel11, cs), titulek(kGroupBox9, cs));
  EXPECT_EQ(popisek(Popisek::byl, sk), "boli");
  EXPECT_EQ(text(Text::kopirovat, en), "Copy result");
  const struct {
    const Vysledek* v;
    std::string_view en, sk;
  } kCases[] = {{&kLabel4, "3", "3"},
                {&kLabel5, "??", "??"},
                {&kLabel7, "1200", "1200"},
                {&kLabel8, "a man", "Muž"},
                {&kLabel9, "South America", "Južná Amerika"},
                {&kLabel10, "Alchemist", "Alchymista"},
                {&kLabel11, "Gemini", "Blíženci"},
                {&kLabel12, "Monkey", "Opica"}};
  for (const auto& c : kCases) {
    EXPECT_EQ(vychozi(*c.v, cs), c.v->vychozi);
    EXPECT_EQ(vychozi(*c.v, en), c.en);
    EXPECT_EQ(vychozi(*c.v, sk), c.sk);
  }
}

using testy::CteniStavu;

TEST_F(CteniStavu, AsTextAndAnnouncementInEachLanguage) {
  nastav(15, 6, 1980);
  EXPECT_EQ(jakoText(stav, 44, en),
            "Your date of birth: 15\u00A0June\u00A01980\n"
            "Lucky number: 3\n"
            "Age: 44\n"
            "Zodiac sign: Gemini\n"
            "Chinese sign: Monkey\n"
            "In your past life you…\n"
            "  lived around: 1200\n"
            "  were: a man\n"
            "  lived in: South America\n"
            "  worked as: Alchemist\n"
            "Same past life: 42 of the 73,049 birth dates in 1900–2099\n");
  EXPECT_EQ(jakoText(stav, 44, sk),
            "Dátum vášho narodenia: 15.6.1980\n"
            "Šťastné číslo: 3\n"
            "Vek: 44\n"
            "Znamenie: Blíženci\n"
            "Čínsky horoskop: Opica\n"
            "V minulom živote ste…\n"
            "  žili okolo roku: 1200\n"
            "  boli: Muž\n"
            "  žili na mieste zvanom: Južná Amerika\n"
            "  pracovali ako: Alchymista\n"
            "Rovnaký minulý život: 42 zo\u00A073\u00A0049 dní narodenia v\u00A0rokoch 1900–2099\n");
  EXPECT_EQ(jakoText(stav, 44, cs), jakoText(stav, 44));
  nastav(3, 11, 1992);
  EXPECT_EQ(ohlaseni(stav, 34, en),
            "Date of birth 3\u00A0November\u00A01992. Lucky number 8, age 34, zodiac sign Scorpio, "
            "Chinese "
            "sign Monkey. In a past life around the year 1100, a woman, place Korea, "
            "occupation Wise woman.");
  EXPECT_EQ(
      ohlaseni(stav, 34, sk),
      "Dátum narodenia 3.\u00A011.\u00A01992. Šťastné číslo 8, vek 34, znamenie Škorpión, čínsky "
      "horoskop Opica. V minulom živote okolo roku 1100, žena, miesto Kórea, povolanie "
      "Veštica.");
  EXPECT_EQ(ohlaseni(stav, 34, cs), ohlaseni(stav, 34));
}

// How rare a past life is, in each language: the count and every day counted written as the
// language writes a number, the sentence for screen readers without a colon.
TEST_F(CteniStavu, RarityInEachLanguage) {
  const struct {
    Datum d;
    Jazyk j;
    const char* radek;
    const char* veta;
  } kCases[] = {
      {{15, 6, 1980},
       cs,
       "Stejný minulý život: 42 ze\u00A073\u00A0049 dnů narození v\u00A0letech 1900–2099",
       "Stejný minulý život připadá na 42 ze\u00A073\u00A0049 dnů narození v\u00A0letech 1900 až "
       "2099."},
      {{3, 11, 1992},
       en,
       "Same past life: 56 of the 73,049 birth dates in 1900–2099",
       "The same past life falls on 56 of the 73,049 birth dates from 1900 to 2099."},
      {{3, 11, 1992},
       sk,
       "Rovnaký minulý život: 56 zo\u00A073\u00A0049 dní narodenia v\u00A0rokoch 1900–2099",
       "Rovnaký minulý život pripadá na 56 zo\u00A073\u00A0049 dní narodenia v\u00A0rokoch 1900 až "
       "2099."},
      {{15, 6, 1980},
       uk,
       "Таке саме минуле життя: 42 із 73\u00A0049 дат народження у 1900–2099 роках",
       "Таке саме минуле життя припадає на 42 із 73\u00A0049 дат народження з 1900 по 2099 рік."},
  };
  for (const auto& c : kCases) {
    nastav(c.d.den, c.d.mesic, c.d.rok);
    EXPECT_EQ(vzacnostVTextu(stav, c.j), c.radek);
    EXPECT_EQ(ohlaseniVzacnosti(stav, c.j), c.veta);
  }
}

TEST(Texty, NumbersWithTheirThousandsApart) {
  const struct {
    std::int32_t n;
    const char* cs;
    const char* en;
  } kCases[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1\u00A0000", "1,000"},
      {73049, "73\u00A0049", "73,049"},
      {1234567, "1\u00A0234\u00A0567", "1,234,567"},
      {-1234, "-1\u00A0234", "-1,234"},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(cisloVTextu(c.n, cs), c.cs);
    EXPECT_EQ(cisloVTextu(c.n, en), c.en);
    EXPECT_EQ(cisloVTextu(c.n, sk), c.cs);
  }
}

TEST(Texty, TodayInEachLanguage) {
  EXPECT_EQ(dnesJe({16, 12, 2026}, en), "Today is 16\u00A0December\u00A02026");
  EXPECT_EQ(dnesJe({16, 12, 2026}, sk), "Dnes je 16.12.2026");
  EXPECT_EQ(dnesJe({16, 12, 2026}, cs), dnesJe({16, 12, 2026}));
  EXPECT_EQ(datumVTextu({1, 1, 1900}, en), "1\u00A0January\u00A01900");
  EXPECT_EQ(datumVTextu({1, 1, 1900}, sk), "1.\u00A01.\u00A01900");
}

// Every date in each language: the same numbers as the Czech reading, every text the one
// translation of its Czech text in the same place, nothing left Czech but the listed names, and
// the JSON with the Czech JSON's keys and numbers. The copied text and the announcement show the
// label texts.
TEST_F(CteniStavu, EveryDateInEachLanguageFollowsTheCzech) {
  constexpr Datum kDnes{16, 12, 2026};
  constexpr std::array<Co, 5> kTexty{Co::pohlavi, Co::misto, Co::povolani, Co::znameni, Co::cina};
  constexpr std::array<Co, 3> kCisla{Co::stastne, Co::vek, Co::rokzivota};
  // The one translation of each Czech text in its context, read off the tables slot by slot:
  // the lookups by code and by name must agree with it.
  std::map<std::tuple<Jazyk, std::string_view, std::string_view>, std::string_view> preklady;
  for (Jazyk j : jazykyPrekladu())
    kazdyText(j, [&](std::string_view kde, std::string_view c, std::string_view t) {
      preklady.try_emplace({j, kde, c}, t);
    });
  const auto kontext = [](Co co) -> std::string_view {
    switch (co) {
      case Co::pohlavi:
        return "pohlavi";
      case Co::misto:
        return "misto";
      case Co::povolani:
        return stav.pohlavi == MUZ ? "muz" : "zena";
      case Co::znameni:
        return "znameni";
      default:
        return "zvire";
    }
  };
  testy::kazdeDatum([&](Datum d) {
    if (HasFailure()) return;  // the first date that fails is enough to read
    nastav(d.den, d.mesic, d.rok);
    const std::int32_t roky = vek(d.den, d.mesic, d.rok, kDnes);
    std::string json;
    pripojJson(json, stav, roky);
    const QJsonObject cesky = QJsonDocument::fromJson(QByteArray::fromStdString(json)).object();
    for (Jazyk j : jazykyPrekladu()) {
      const auto& stejne = stejneV(j);
      const testing::ScopedTrace trace(__FILE__, __LINE__,
                                       std::string(kodJazyka(j)) + " " + datumVTextu(d));
      for (Co co : kCisla) EXPECT_EQ(hodnota(co, stav, roky, j), hodnota(co, stav, roky));
      std::string jsonJ;
      pripojJson(jsonJ, stav, roky, j);
      const QJsonObject obj = QJsonDocument::fromJson(QByteArray::fromStdString(jsonJ)).object();
      EXPECT_EQ(obj.keys(), cesky.keys());
      for (const QString& k : cesky.keys())
        if (cesky[k].isDouble()) {
          EXPECT_EQ(obj[k], cesky[k]) << k.toStdString();
        }
      const std::string psano = jakoText(stav, roky, j);
      const std::string hlas = ohlaseni(stav, roky, j);
      EXPECT_EQ(hlas.find_first_of(":()[]"), std::string::npos);
      for (Co co : kTexty) {
        const std::string c = hodnota(co, stav, roky);
        const std::string t = hodnota(co, stav, roky, j);
        ASSERT_FALSE(c.empty());
        EXPECT_FALSE(t.empty());
        if (t == c) {
          EXPECT_TRUE(stejne.contains(c)) << c << " left Czech";
        }
        EXPECT_EQ(preklady.at({j, kontext(co), c}), t) << c;
        EXPECT_EQ(obj[QString::fromUtf8(klicJson(co))].toString().toStdString(), t);
        EXPECT_NE(psano.find(": " + t + "\n"), std::string::npos) << t;
        // The sex is said as a word of the sentence, not as the label shows it.
        const std::string slovo(co != Co::pohlavi     ? t
                                : stav.pohlavi == MUZ ? text(Text::ohlaseniMuz, j)
                                                      : text(Text::ohlaseniZena, j));
        EXPECT_NE(hlas.find(" " + slovo + (co == Co::cina || co == Co::povolani ? "." : ",")),
                  std::string::npos)
            << slovo;
      }
      for (Co co : kCisla)
        EXPECT_NE(psano.find(": " + hodnota(co, stav, roky) + "\n"), std::string::npos);
    }
  });
}

}  // namespace
}  // namespace zorvilka::okno
