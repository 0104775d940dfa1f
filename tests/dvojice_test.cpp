// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Two readings side by side: what they share, against the readings' own results over many pairs,
// and the sentence that names it in every language.
#include "vyklad/dvojice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/cina.h"
#include "engine/jazyk.h"
#include "engine/rozsah.h"
#include "support/kazde_datum.h"
#include "vyklad/cteni.h"

namespace zorvilka::okno {
namespace {

constexpr Datum kDnes{18, 12, 2026};

Vyklad precti(Datum d, Jazyk j = Jazyk::cs) {
  Vyklad v = cti(d, kDnes, j, kObsahStranky);
  EXPECT_EQ(v.chyba, "") << d.den << '.' << d.mesic << '.' << d.rok;
  return v;
}

std::vector<std::string_view> klice(const Dvojice& d) {
  std::vector<std::string_view> k;
  for (std::size_t i = 0; i < kPocetSpolecnych; ++i)
    if (d.spolecne[i]) k.push_back(kKliceSpolecnych[i]);
  return k;
}

using V = std::vector<std::string_view>;

TEST(Dvojice, WhatTwoDatesShare) {
  const struct {
    Datum a, b;
    V spolecne;
    const char* veta;
  } kPripady[] = {
      // Both in a Chinese year of the monkey, of metal and of water.
      {{3, 11, 1992}, {15, 6, 1980}, {"textcina"}, "Obě data sdílejí čínský horoskop Opice."},
      // One date twice shares everything; the sentence names it in the order of the page.
      {{15, 6, 1980},
       {15, 6, 1980},
       {"rokzivota", "pohlavi", "textmista", "textpovolani", "textznameni", "textcina", "zivel"},
       "Obě data sdílejí rok minulého života 1200, pohlaví v\u00A0minulém životě muž, místo Jih "
       "Ameriky, povolání Alchymista, znamení Blíženci, čínský horoskop Opice a\u00A0živel kov."},
      // One past life and one zodiac sign, but the day before the Chinese new year of 1980
      // (16. 2.) is in the goat's year, of earth, and the new year's day in the monkey's, of metal.
      {{15, 2, 1980},
       {16, 2, 1980},
       {"rokzivota", "pohlavi", "textmista", "textpovolani", "textznameni"},
       "Obě data sdílejí rok minulého života 925, pohlaví v\u00A0minulém životě muž, místo "
       "Sumatra, povolání Lichvář a\u00A0znamení Vodnář."},
  };
  for (const auto& p : kPripady) {
    const Dvojice d = dvojice(precti(p.a), precti(p.b), Jazyk::cs);
    EXPECT_EQ(klice(d), p.spolecne) << p.a.den << '.' << p.a.mesic << '.' << p.a.rok;
    EXPECT_EQ(d.veta, p.veta);
  }
  const Dvojice d = dvojice(precti({3, 11, 1992}), precti({15, 6, 1980}), Jazyk::cs);
  EXPECT_EQ(d.datum, "3.\u00A011.\u00A01992 a\u00A015.\u00A06.\u00A01980");
  EXPECT_EQ(d.text, precti({3, 11, 1992}).text + "\n" + precti({15, 6, 1980}).text +
                        "\nObě data sdílejí čínský horoskop Opice.\n");
}

// The element of a Chinese year as its number gives it (1900 metal, two years each), the year
// being the birth year or, before its new year, the year before: apart from the engine's own
// Chinese-year lookup.
std::string_view zivel(Datum d) {
  const DenVRoce n = kNovaLeta[static_cast<std::size_t>(d.rok - kPrvniRokNovychLet)];
  const bool predNovymRokem = d.mesic < n.mesic || (d.mesic == n.mesic && d.den < n.den);
  const std::int32_t rok = d.rok - (predNovymRokem ? 1 : 0);
  return kZivly[static_cast<std::size_t>(((rok - 1900) % 10 + 10) % 10)];
}

// The sentence as each language writes a list: nothing, one result, two joined by the language's
// "and", several with commas and "and" before the last (no comma before it in any of these
// languages). Each sentence is written out whole here, not put together as the code does.
TEST(Dvojice, TheSharedResultsAsEachLanguageListsThem) {
  // 3. 11. 1992 and 15. 6. 1980: one result (both Chinese years are the monkey's); 15. 6. 1980
  // and 15. 6. 1981: two (Gemini, and a metal monkey beside a metal rooster); 15. and 16. 2.
  // 1980: five, one past life and one zodiac sign on either side of the Chinese new year;
  // 3. 11. 1992 and 15. 2. 1980: nothing.
  const Datum kNic[2] = {{3, 11, 1992}, {15, 2, 1980}};
  const Datum kJeden[2] = {{3, 11, 1992}, {15, 6, 1980}};
  const Datum kDva[2] = {{15, 6, 1980}, {15, 6, 1981}};
  const Datum kPet[2] = {{15, 2, 1980}, {16, 2, 1980}};
  const struct {
    Jazyk jazyk;
    const Datum* data;
    const char* veta;
  } kVety[] = {
      {Jazyk::cs, kNic, "Data nemají žádný společný výsledek."},
      {Jazyk::cs, kJeden, "Obě data sdílejí čínský horoskop Opice."},
      {Jazyk::cs, kDva, "Obě data sdílejí znamení Blíženci a\u00A0živel kov."},
      {Jazyk::cs, kPet,
       "Obě data sdílejí rok minulého života 925, pohlaví v\u00A0minulém životě muž, místo "
       "Sumatra, povolání Lichvář a\u00A0znamení Vodnář."},
      {Jazyk::en, kNic, "The two dates have nothing in common."},
      {Jazyk::en, kJeden, "Both dates share the Chinese sign Monkey."},
      {Jazyk::en, kDva, "Both dates share the zodiac sign Gemini and the element Metal."},
      {Jazyk::en, kPet,
       "Both dates share the past-life year 925, a past life as a man, the place Sumatra, the "
       "occupation Usurer and the zodiac sign Aquarius."},
      {Jazyk::sk, kNic, "Dátumy nemajú žiadny spoločný výsledok."},
      {Jazyk::sk, kJeden, "Oba dátumy zdieľajú čínsky horoskop Opica."},
      {Jazyk::sk, kDva, "Oba dátumy zdieľajú znamenie Blíženci a\u00A0živel kov."},
      {Jazyk::sk, kPet,
       "Oba dátumy zdieľajú rok minulého života 925, pohlavie v\u00A0minulom živote muž, miesto "
       "Sumatra, povolanie Úžerník a\u00A0znamenie Vodnár."},
      {Jazyk::uk, kNic, "Дати не мають жодного спільного результату."},
      {Jazyk::uk, kJeden, "Спільне для обох дат\u00A0— китайський гороскоп Мавпа."},
      {Jazyk::uk, kDva, "Спільне для обох дат\u00A0— знак зодіаку Близнята та стихія метал."},
      {Jazyk::uk, kPet,
       "Спільне для обох дат\u00A0— рік минулого життя 925, стать у\u00A0минулому житті "
       "чоловік, місце Суматра, заняття Лихвар та знак зодіаку Водолій."},
  };
  for (const auto& v : kVety) {
    const Dvojice d = dvojice(precti(v.data[0], v.jazyk), precti(v.data[1], v.jazyk), v.jazyk);
    EXPECT_EQ(d.veta, v.veta) << kodJazyka(v.jazyk);
  }
}

// Over pairs across the whole calendar, a result is shared exactly when both readings show it
// alike, and the sentence says it when nothing is.
TEST(Dvojice, SharedExactlyWhenBothReadingsShowIt) {
  std::vector<Datum> data;
  testy::kazdeDatum([&data](Datum d) {
    if (d.den <= dniVMesici(d.mesic, d.rok) && d.rok <= kDnes.rok) data.push_back(d);
  });
  const std::size_t kKrok = 53;
  std::size_t nic = 0;
  for (std::size_t i = 0; i + kKrok * 7 < data.size(); i += kKrok) {
    const Datum a = data[i], b = data[(i * 7919) % data.size()];
    const Vyklad x = precti(a), y = precti(b);
    const auto stejne = [&x, &y](Co co) {
      return x.vysledky[static_cast<std::size_t>(co)] == y.vysledky[static_cast<std::size_t>(co)];
    };
    V cekane;
    if (stejne(Co::rokzivota)) cekane.push_back("rokzivota");
    if (stejne(Co::pohlavi)) cekane.push_back("pohlavi");
    if (stejne(Co::misto)) cekane.push_back("textmista");
    if (stejne(Co::povolani)) cekane.push_back("textpovolani");
    if (stejne(Co::znameni)) cekane.push_back("textznameni");
    if (stejne(Co::cina)) cekane.push_back("textcina");
    if (zivel(a) == zivel(b)) cekane.push_back("zivel");
    const Dvojice d = dvojice(x, y, Jazyk::cs);
    ASSERT_EQ(klice(d), cekane) << a.den << '.' << a.mesic << '.' << a.rok << " + " << b.den << '.'
                                << b.mesic << '.' << b.rok;
    if (cekane.empty()) {
      ++nic;
      EXPECT_EQ(d.veta, "Data nemají žádný společný výsledek.");
    }
  }
  EXPECT_GT(nic, 0u) << "the sweep meets pairs that share nothing";
}

// In every language the sentence names each shared result as that language's reading shows it,
// and it is heard as well as seen: no colon or bracket for a synthesizer to spell out.
TEST(Dvojice, TheSentenceInEveryLanguage) {
  for (Jazyk j : kVsechnyJazyky) {
    const Vyklad a = precti({15, 6, 1980}, j);
    const Dvojice stejne = dvojice(a, a, j);
    ASSERT_EQ(klice(stejne).size(), kPocetSpolecnych);
    for (Co co : {Co::rokzivota, Co::misto, Co::povolani, Co::znameni, Co::cina})
      EXPECT_NE(stejne.veta.find(a.vysledky[static_cast<std::size_t>(co)]), std::string::npos)
          << stejne.veta;
    const Dvojice jine = dvojice(precti({1, 1, 1900}, j), precti({15, 6, 1980}, j), j);
    for (const Dvojice* d : {&stejne, &jine}) {
      EXPECT_EQ(d->veta.find_first_of(":()"), std::string::npos) << d->veta;
      EXPECT_EQ(d->veta.find('%'), std::string::npos) << d->veta;
    }
    if (j != Jazyk::cs) {
      EXPECT_NE(stejne.veta, dvojice(precti({15, 6, 1980}), precti({15, 6, 1980}), Jazyk::cs).veta);
    }
  }
}

}  // namespace
}  // namespace zorvilka::okno
