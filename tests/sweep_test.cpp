// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Sweeps over every date the program accepts (31 days x 12 months x 1900..2099).
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/cina.h"
#include "engine/misto.h"
#include "engine/nastav.h"
#include "engine/povolani.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vzacnost.h"
#include "engine/znameni.h"
#include "tests/support/kazde_datum.h"

namespace zorvilka {
namespace {

template <typename Pole>
int poradi(const Pole& pole, std::string_view nazev) {
  const auto it = std::find(pole.begin(), pole.end(), nazev);
  return it == pole.end() ? -1 : static_cast<int>(it - pole.begin());
}

int poradiZnameni(std::string_view nazev) {
  for (std::size_t i = 0; i < kZverokruh.size(); ++i)
    if (kZverokruh[i].nazev == nazev) return static_cast<int>(i);
  return -1;
}

// The digital root of every decimal digit of the date, the long way round.
int ciferneKoren(int den, int mesic, int rok) {
  int soucet = 0;
  for (char c : std::to_string(den) + std::to_string(mesic) + std::to_string(rok))
    soucet += c - '0';
  return 1 + (soucet - 1) % 9;
}

TEST(Sweep, EveryReadingFillsEveryFieldWithinItsRange) {
  inicializuj();
  std::set<std::string_view> povolani;
  testy::kazdeDatum([&](Datum d) {
    nastav(d.den, d.mesic, d.rok);
    const Stav& s = stav;
    SCOPED_TRACE(std::to_string(d.den) + "." + std::to_string(d.mesic) + "." +
                 std::to_string(d.rok));
    ASSERT_EQ(s.den, d.den);
    ASSERT_EQ(s.mesic, d.mesic);
    ASSERT_EQ(s.rok, d.rok);
    ASSERT_EQ(s.desitky * 10 + s.jednotky, d.rok % 100);
    ASSERT_TRUE(vRozsahu(s.kod, 13, 26));
    ASSERT_TRUE(vRozsahu(s.rokzivota, 175, 1875) && s.rokzivota % 25 == 0) << s.rokzivota;
    ASSERT_TRUE(s.pohlavi == MUZ || s.pohlavi == ZENA);
    ASSERT_TRUE(vRozsahu(s.skupina, 1, 4));
    ASSERT_TRUE(vRozsahu(s.typ, 1, 7));
    ASSERT_TRUE(vRozsahu(s.misto, 1, 74));
    ASSERT_EQ(s.textmista, kNazvyMist[s.misto]);
    ASSERT_FALSE(s.textmista.empty());
    const auto& tabulka = s.pohlavi == MUZ ? kPovolaniMuze : kPovolaniZeny;
    ASSERT_EQ(s.textpovolani, tabulka[s.skupina - 1][s.typ - 1]);
    ASSERT_EQ(s.stastne, ciferneKoren(d.den, d.mesic, d.rok));
    ASSERT_GE(poradiZnameni(s.textznameni), 0) << s.textznameni;
    ASSERT_GE(poradi(kZvirata, s.textcina), 0) << s.textcina;
    ASSERT_EQ(s.stoleti, d.rok / 100 * 100);
    ASSERT_TRUE(s.textcislo.empty());
    povolani.insert(s.textpovolani);
  });
  EXPECT_EQ(povolani.size(), 56u) << "every occupation is reached by some date";
}

// A reading made right after any other reading equals the reading from a fresh state.
TEST(Sweep, NothingCarriesOverFromThePreviousReading) {
  std::uint32_t nahoda = 12345;
  testy::kazdeDatum([&](Datum d) {
    nahoda = nahoda * 1664525u + 1013904223u;  // a fixed sequence of earlier dates
    const auto r = nahoda >> 8;
    inicializuj();
    nastav(static_cast<std::int32_t>(r % 31 + 1), static_cast<std::int32_t>(r / 31 % 12 + 1),
           static_cast<std::int32_t>(r / 372 % 200 + kPrvniRok));
    nastav(d.den, d.mesic, d.rok);
    const Stav poJinem = stav;
    inicializuj();
    nastav(d.den, d.mesic, d.rok);
    ASSERT_EQ(poJinem, stav) << d.den << "." << d.mesic << "." << d.rok;
  });
}

// Walking day by day through the year: the zodiac sign changes once a month, to the next sign;
// the Chinese animal changes once, in January or February, to the next animal, and carries over
// New Year's Eve unchanged.
TEST(Sweep, SignsFollowTheirCyclesDayByDay) {
  inicializuj();
  int zvire = -1, znameni = -1;
  int zmenZvirete = 0, zmenZnameni = 0;
  testy::kazdeDatum([&](Datum d) {
    nastav(d.den, d.mesic, d.rok);
    const int z = poradiZnameni(stav.textznameni);
    const int c = poradi(kZvirata, stav.textcina);
    SCOPED_TRACE(std::to_string(d.den) + "." + std::to_string(d.mesic) + "." +
                 std::to_string(d.rok));
    if (d.den > 1 && z != znameni) {
      ASSERT_EQ(z, (znameni + 1) % 12);
      ++zmenZnameni;
    }
    if (zvire >= 0 && c != zvire) {
      ASSERT_EQ(c, (zvire + 1) % 12);
      ASSERT_LE(d.mesic, 2);
      ++zmenZvirete;
    }
    znameni = z;
    zvire = c;
    if (d.den == 31) {
      ASSERT_EQ(zmenZnameni, 1) << "one change of sign a month";
      zmenZnameni = 0;
      if (d.mesic == 12) {
        ASSERT_EQ(zmenZvirete, 1) << "one change of animal a year";
        zmenZvirete = 0;
      }
    }
  });
}

// Only the last two digits of the year count for the past life.
TEST(Sweep, CenturiesApartGiveTheSamePastLife) {
  inicializuj();
  for (std::int32_t konec = 0; konec <= 99; ++konec) {
    for (std::int32_t mesic = 1; mesic <= 12; ++mesic) {
      for (std::int32_t den = 1; den <= 31; ++den) {
        nastav(den, mesic, 1900 + konec);
        const Stav a = stav;
        nastav(den, mesic, 2000 + konec);
        ASSERT_EQ(std::tie(a.kod, a.rokzivota, a.pohlavi, a.skupina, a.typ, a.misto, a.textmista,
                           a.textpovolani),
                  std::tie(stav.kod, stav.rokzivota, stav.pohlavi, stav.skupina, stav.typ,
                           stav.misto, stav.textmista, stav.textpovolani));
      }
    }
  }
}

// The facts shown beside a reading: the sign's dates hold the date and name the reading's sign;
// the Chinese year holds the date, names the reading's animal, begins on a new year of the table
// and ends the day before the next one, and its element follows the year's last digit.
TEST(Sweep, FactsOfTheSignsHoldTheDateAndAgreeWithTheReading) {
  inicializuj();
  const auto poradiDne = [](Datum d) { return std::tuple(d.rok, d.mesic, d.den); };
  testy::kazdeDatum([&](Datum d) {
    nastav(d.den, d.mesic, d.rok);
    SCOPED_TRACE(std::to_string(d.den) + "." + std::to_string(d.mesic) + "." +
                 std::to_string(d.rok));
    const Znameni& z = znameniDne(d.den, d.mesic);
    ASSERT_EQ(z.nazev, stav.textznameni);
    ASSERT_TRUE((d.mesic == z.odMesic && d.den >= z.odDen) ||
                (d.mesic == z.poMesic && d.den <= z.poDen));

    const RokCiny c = rokCiny(d);
    ASSERT_EQ(c.zvire, stav.textcina);
    const std::int32_t rok = c.od.rok != 0 ? c.od.rok : c.po.rok - 1;
    ASSERT_TRUE(rok == d.rok || rok == d.rok - 1);
    ASSERT_EQ(c.zivel, kZivly[static_cast<std::size_t>((rok % 10 + 10) % 10)]);
    ASSERT_EQ(c.od.rok == 0, rok < kPrvniRokNovychLet);
    ASSERT_EQ(c.po.rok == 0, rok == kPosledniRokNovychLet);
    if (c.od.rok != 0) {
      const DenVRoce& n = kNovaLeta[static_cast<std::size_t>(rok - kPrvniRokNovychLet)];
      ASSERT_EQ(c.od, (Datum{n.den, n.mesic, rok}));
      ASSERT_LE(poradiDne(c.od), poradiDne(d));
    }
    if (c.po.rok != 0) {
      const DenVRoce& n = kNovaLeta[static_cast<std::size_t>(rok + 1 - kPrvniRokNovychLet)];
      ASSERT_EQ(c.po.rok, rok + 1);
      // The day after the last one is the next new year.
      ASSERT_EQ(c.po.mesic == n.mesic ? c.po.den + 1 : 1, n.den);
      ASSERT_LT(poradiDne(d), poradiDne(Datum{n.den, n.mesic, rok + 1}));
    }
  });
}

// How rare a past life is, counted here the long way round: every real day of 1900..2099 (a leap
// year by the Gregorian rule written out, not the engine's) read through nastav, its past life
// known by what a reading shows (year, sex, place code, occupation's text), and its days counted.
// The engine's table, worked out by the compiler, must give that count for every accepted date;
// a day the calendar lacks (31. 2.) gets the days of its past life too, 0 when only such days
// give it.
TEST(Sweep, RarityOfEveryPastLifeIsItsCountOfCalendarDays) {
  inicializuj();
  const auto prestupny = [](std::int32_t r) {
    return (r % 4 == 0 && r % 100 != 0) || r % 400 == 0;
  };
  const auto vKalendari = [&](Datum d) {
    constexpr std::int32_t kDelky[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return d.den <= kDelky[d.mesic - 1] + (d.mesic == 2 && prestupny(d.rok) ? 1 : 0);
  };
  using Zivot = std::tuple<std::int32_t, std::int32_t, std::int32_t, std::string_view>;
  const auto zivot = [] {
    return Zivot{stav.rokzivota, stav.pohlavi, stav.misto, stav.textpovolani};
  };
  std::map<Zivot, std::int32_t> dny;
  std::int32_t vsech = 0;
  testy::kazdeDatum([&](Datum d) {
    if (!vKalendari(d)) return;
    nastav(d.den, d.mesic, d.rok);
    ++dny[zivot()];
    ++vsech;
  });
  ASSERT_EQ(vsech, 73049);
  EXPECT_EQ(kDnuKalendare, vsech);
  testy::kazdeDatum([&](Datum d) {
    nastav(d.den, d.mesic, d.rok);
    const auto it = dny.find(zivot());
    ASSERT_EQ(vzacnost(stav), it == dny.end() ? 0 : it->second)
        << d.den << "." << d.mesic << "." << d.rok;
  });
}

// Worked examples, and a state that holds no reading.
TEST(Rarity, KnownDates) {
  const struct {
    Datum datum;
    std::int32_t dnu;
  } kCases[] = {
      {{15, 6, 1980}, 42},
      {{3, 11, 1992}, 56},
      {{31, 2, 1980}, 0},  // no 31. 2. in the calendar, and no real day with its past life
  };
  for (const auto& c : kCases) {
    inicializuj();
    nastav(c.datum.den, c.datum.mesic, c.datum.rok);
    EXPECT_EQ(vzacnost(stav), c.dnu) << c.datum.den << "." << c.datum.mesic << "." << c.datum.rok;
  }
  EXPECT_EQ(vzacnost(Stav{}), 0);
}

// Worked examples of the facts, against published Chinese calendars.
TEST(Facts, ChineseYears) {
  const struct {
    Datum datum;
    RokCiny rok;
  } kCases[] = {
      {{15, 6, 1980}, {"Opice", "kov", {16, 2, 1980}, {4, 2, 1981}}},
      {{10, 1, 1900}, {"Kanec", "země", {}, {30, 1, 1900}}},
      {{31, 1, 1900}, {"Myš", "kov", {31, 1, 1900}, {18, 2, 1901}}},
      {{1, 2, 1984}, {"Kanec", "voda", {13, 2, 1983}, {1, 2, 1984}}},
      {{2, 2, 1984}, {"Myš", "dřevo", {2, 2, 1984}, {19, 2, 1985}}},
      {{31, 12, 2099}, {"Koza", "země", {21, 1, 2099}, {}}},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(rokCiny(c.datum), c.rok) << c.datum.den << "." << c.datum.mesic << "." << c.datum.rok;
  }
}

}  // namespace
}  // namespace zorvilka
