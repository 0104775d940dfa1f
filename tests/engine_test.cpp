// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Worked readings and table checks of the reading engine.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/cina.h"
#include "engine/kod.h"
#include "engine/misto.h"
#include "engine/nastav.h"
#include "engine/pohlavi.h"
#include "engine/povolani.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"

namespace zorvilka {
namespace {

class Engine : public ::testing::Test {
 protected:
  void SetUp() override { inicializuj(); }
  void TearDown() override { uvolni(); }
};

std::string datum(std::int32_t d, std::int32_t m, std::int32_t r) {
  return std::to_string(d) + '.' + std::to_string(m) + '.' + std::to_string(r);
}

TEST_F(Engine, StartsWithEveryNumberZeroAndEveryTextEmpty) {
  stav.kod = 5;
  stav.textcislo = "12";
  inicializuj();
  EXPECT_EQ(stav, Stav{});
  EXPECT_EQ(stav.rok, 0);
  EXPECT_TRUE(stav.textcina.empty());
  EXPECT_TRUE(stav.textcislo.empty());
}

// Whole readings: every field of the state after nastav.
TEST_F(Engine, WholeReadings) {
  const struct {
    std::int32_t den, mesic, rok;
    std::int32_t desitky, jednotky, kod, rokzivota, pohlavi, skupina, typ, misto, stastne, stoleti;
    std::string_view povolani, mista, znameni, cina;
  } kCases[] = {
      {15, 6, 1980, 8, 0, 18, 1200, MUZ, 3, 2, 10, 3, 1900, "Alchymista", "Jih Ameriky", "Blíženci",
       "Opice"},
      {1, 1, 2000, 0, 0, 26, 650, MUZ, 3, 4, 74, 4, 2000, "Badatel", "Tokio", "Kozoroh", "Králík"},
      {1, 1, 1900, 0, 0, 26, 650, MUZ, 3, 4, 74, 3, 1900, "Badatel", "Tokio", "Kozoroh", "Kanec"},
      {31, 12, 1999, 9, 9, 22, 1400, ZENA, 1, 5, 57, 8, 1900, "Porodní bába", "Moskva", "Kozoroh",
       "Králík"},
      {10, 9, 1930, 3, 0, 24, 1800, MUZ, 2, 4, 4, 5, 1900, "Mnich", "Ontario", "Panna", "Kůň"},
      {24, 12, 1976, 7, 6, 16, 1000, ZENA, 1, 1, 51, 5, 1900, "Pradlena", "Rumunsko", "Kozoroh",
       "Drak"},
      {24, 12, 1989, 8, 9, 20, 1275, MUZ, 4, 5, 16, 9, 1900, "Šašek", "Řecko", "Kozoroh", "Had"},
      {1, 3, 1980, 8, 0, 18, 1375, ZENA, 4, 7, 8, 4, 1900, "Žena z vyšší vrstvy", "Paříž", "Ryby",
       "Opice"},
      {29, 9, 1999, 9, 9, 22, 1225, MUZ, 2, 5, 43, 3, 1900, "Pastýř", "Nová Guinea", "Váhy",
       "Králík"},
      // 31 February is simply a day after 29 February.
      {31, 2, 1999, 9, 9, 22, 950, ZENA, 3, 4, 32, 7, 1900, "Švadlena", "Palestina", "Ryby",
       "Králík"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(datum(c.den, c.mesic, c.rok));
    nastav(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.rok, c.rok);
    EXPECT_EQ(stav.mesic, c.mesic);
    EXPECT_EQ(stav.den, c.den);
    EXPECT_EQ(stav.desitky, c.desitky);
    EXPECT_EQ(stav.jednotky, c.jednotky);
    EXPECT_EQ(stav.kod, c.kod);
    EXPECT_EQ(stav.rokzivota, c.rokzivota);
    EXPECT_EQ(stav.pohlavi, c.pohlavi);
    EXPECT_EQ(stav.skupina, c.skupina);
    EXPECT_EQ(stav.typ, c.typ);
    EXPECT_EQ(stav.misto, c.misto);
    EXPECT_EQ(stav.stastne, c.stastne);
    EXPECT_EQ(stav.stoleti, c.stoleti);
    EXPECT_EQ(stav.textpovolani, c.povolani);
    EXPECT_EQ(stav.textmista, c.mista);
    EXPECT_EQ(stav.textznameni, c.znameni);
    EXPECT_EQ(stav.textcina, c.cina);
    EXPECT_TRUE(stav.textcislo.empty()) << "the number scratch text belongs to the window";
  }
}

// The year-code endings as listed beside the table: an independent view of the same data.
TEST_F(Engine, YearCodeEndings) {
  const struct {
    std::int32_t kod;
    std::initializer_list<int> konce;
  } kCases[] = {
      {13, {28, 56, 84}},
      {14, {16, 44, 72}},
      {15, {4, 32, 60, 88}},
      {16, {20, 48, 76}},
      {17, {8, 36, 64, 92}},
      {18, {24, 52, 80}},
      {19, {12, 40, 68, 96}},
      {20, {5, 11, 22, 33, 39, 50, 61, 67, 78, 89, 95}},
      {21, {10, 21, 27, 38, 49, 55, 66, 77, 83, 94}},
      {22, {9, 15, 37, 43, 54, 65, 71, 82, 93, 99}},
      {23, {3, 14, 25, 26, 31, 42, 53, 59, 70, 81, 87, 98}},
      {24, {2, 13, 19, 30, 41, 47, 58, 69, 75, 86, 97}},
      {25, {1, 7, 18, 35, 46, 63, 74, 79, 91}},
      {26, {0, 6, 17, 23, 29, 34, 45, 51, 57, 62, 73, 85, 90}},
  };
  int pokryto = 0;
  for (const auto& c : kCases) {
    for (int konec : c.konce) {
      for (int stoleti : {1900, 2000}) {
        nastav(1, 1, stoleti + konec);
        EXPECT_EQ(stav.kod, c.kod) << "year " << stoleti + konec;
      }
      ++pokryto;
    }
  }
  EXPECT_EQ(pokryto, 100) << "every two-digit ending is listed once";
}

TEST_F(Engine, PastLifeYearExtremes) {
  const struct {
    std::int32_t mesic, rok, rokzivota;
  } kCases[] = {
      {1, 2001, 175},   // code 25: the smallest year
      {1, 1905, 1875},  // code 20: the largest
      {5, 2016, 1875},  // code 14
      {5, 1985, 1225},  // code 26 in May: the cell chosen in place of the data's 5225
      {5, 2000, 1225}, {12, 1999, 1400}, {12, 1976, 1000},
  };
  for (const auto& c : kCases) {
    nastav(28, c.mesic, c.rok);
    EXPECT_EQ(stav.rokzivota, c.rokzivota) << c.mesic << "." << c.rok;
  }
}

// Sex, group and life type for every month and code, as the combined table writes them
// ("w1/2": woman, group 1, type 2), held against tables A to C.
TEST_F(Engine, SexGroupAndTypeForEveryMonthAndCode) {
  // clang-format off
  const std::string_view kTabulka[12][14] = {
      {"w1/2", "w1/7", "w1/1", "w1/3", "w1/5", "w1/6", "w1/4", "m3/2", "m3/7", "m3/1", "m3/3", "m3/5", "m3/6", "m3/4"},
      {"m4/5", "m4/6", "m4/4", "m4/2", "m4/7", "m4/1", "m4/3", "w3/5", "w3/6", "w3/4", "w3/2", "w3/7", "w3/1", "w3/3"},
      {"w4/3", "w4/5", "w4/6", "w4/4", "w4/2", "w4/7", "w4/1", "m2/5", "m2/6", "m2/4", "m2/2", "m2/7", "m2/1", "m2/3"},
      {"m1/2", "m1/7", "m1/1", "m1/3", "m1/5", "m1/6", "m1/4", "w2/7", "w2/1", "w2/3", "w2/5", "w2/6", "w2/4", "w2/2"},
      {"w3/6", "w3/4", "w3/2", "w3/7", "w3/1", "w3/3", "w3/5", "m4/4", "m4/2", "m4/7", "m4/1", "m4/3", "m4/5", "m4/6"},
      {"m3/1", "m3/3", "m3/5", "m3/6", "m3/4", "m3/2", "m3/7", "w1/3", "w1/5", "w1/4", "w1/6", "w1/2", "w1/7", "w1/1"},
      {"w2/2", "w2/7", "w2/1", "w2/3", "w2/5", "w2/6", "w2/4", "m1/7", "m1/1", "m1/3", "m1/5", "m1/6", "m1/4", "m1/2"},
      {"m2/5", "m2/6", "m2/4", "m2/2", "m2/7", "m2/1", "m2/3", "w4/6", "w4/4", "w4/2", "w4/7", "w4/1", "w4/3", "w4/5"},
      {"w4/7", "w4/1", "w4/3", "w4/5", "w4/6", "w4/4", "w4/2", "m2/1", "m2/3", "m2/5", "m2/6", "m2/4", "m2/2", "m2/7"},
      {"m1/4", "m1/2", "m1/7", "m1/1", "m1/3", "m1/5", "m1/6", "w2/2", "w2/7", "w2/1", "w2/3", "w2/5", "w2/6", "w2/4"},
      {"w3/3", "w3/5", "w3/6", "w3/4", "w3/2", "w3/7", "w3/1", "m3/5", "m3/6", "m3/4", "m3/2", "m3/7", "m3/1", "m3/3"},
      {"m4/7", "m4/1", "m4/3", "w1/1", "m4/6", "m4/4", "m4/2", "m4/5", "w1/3", "w1/5", "w1/6", "w1/4", "w1/2", "w1/7"},
  };
  // clang-format on
  for (std::int32_t mesic = 1; mesic <= 12; ++mesic) {
    for (std::int32_t kod = kPrvniKod; kod <= kPosledniKod; ++kod) {
      stav.kod = kod;
      stav.pohlavi = stav.skupina = stav.typ = 0;
      urcipohlavi(mesic);
      const std::string_view ocekavano = kTabulka[mesic - 1][kod - kPrvniKod];
      const char* pohlavi = stav.pohlavi == MUZ ? "m" : stav.pohlavi == ZENA ? "w" : "?";
      const std::string spocteno =
          pohlavi + std::to_string(stav.skupina) + '/' + std::to_string(stav.typ);
      EXPECT_EQ(spocteno, ocekavano) << "month " << mesic << ", code " << kod;
    }
  }
}

TEST_F(Engine, SexNames) {
  EXPECT_EQ(nazevpohlavi(MUZ), "Muž");
  EXPECT_EQ(nazevpohlavi(ZENA), "Žena");
  for (std::int32_t p : {0, 12, 14, 25, 27, -13}) EXPECT_EQ(nazevpohlavi(p), "") << p;
}

TEST_F(Engine, Occupations) {
  const struct {
    std::int32_t pohlavi, skupina, typ;
    std::string_view povolani;
  } kCases[] = {
      {MUZ, 3, 2, "Alchymista"}, {ZENA, 1, 5, "Porodní bába"},
      {MUZ, 4, 3, "Kat"},        {ZENA, 4, 5, "Čarodejnice nebo zaříkavačka"},
      {MUZ, 1, 1, "Námořník"},   {ZENA, 4, 7, "Žena z vyšší vrstvy"},
      {MUZ, 4, 7, "Rybář"},      {ZENA, 2, 1, "Hadí žena"},
  };
  for (const auto& c : kCases) {
    stav.pohlavi = c.pohlavi;
    stav.skupina = c.skupina;
    stav.typ = c.typ;
    urcipovolani();
    EXPECT_EQ(stav.textpovolani, c.povolani);
  }
}

TEST_F(Engine, SecondReadingReplacesTheFirstOccupation) {
  nastav(31, 12, 1999);
  ASSERT_EQ(stav.textpovolani, "Porodní bába");
  nastav(15, 6, 1980);
  EXPECT_EQ(stav.textpovolani, "Alchymista");
}

TEST_F(Engine, Places) {
  const struct {
    std::int32_t den, mesic, rok, misto;
    std::string_view nazev;
  } kCases[] = {
      {2, 2, 1980, 5, "Quebec"},    {3, 2, 1980, 46, "Chile"},     {9, 2, 1980, 46, "Chile"},
      {10, 2, 1980, 37, "Sumatra"}, {2, 1, 1904, 22, "Čína"},      {3, 1, 1904, 17, "Itálie"},
      {9, 1, 1904, 17, "Itálie"},   {10, 1, 1904, 36, "Tazmánie"}, {31, 2, 1980, 6, "Labrador"},
      {1, 3, 1980, 8, "Paříž"},     {1, 1, 1984, 40, "Korea"},     {7, 1, 1984, 40, "Korea"},
      {8, 1, 1984, 2, "Yukon"},     {5, 12, 1989, 21, "Korea"},    {24, 12, 1976, 51, "Rumunsko"},
  };
  for (const auto& c : kCases) {
    nastav(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.misto, c.misto) << datum(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.textmista, c.nazev) << datum(c.den, c.mesic, c.rok);
  }
}

TEST_F(Engine, LuckyNumberAndZodiacSign) {
  const struct {
    std::int32_t den, mesic, rok, stastne;
    std::string_view znameni;
  } kCases[] = {
      {15, 6, 1980, 3, "Blíženci"}, {29, 9, 1999, 3, "Váhy"},     {1, 1, 2000, 4, "Kozoroh"},
      {20, 1, 1990, 4, "Kozoroh"},  {21, 1, 1990, 5, "Vodnář"},   {21, 6, 1990, 1, "Blíženci"},
      {22, 6, 1990, 2, "Rak"},      {21, 12, 1990, 7, "Střelec"}, {22, 12, 1990, 8, "Kozoroh"},
      {30, 2, 1990, 6, "Ryby"},     {31, 4, 1990, 9, "Býk"},      {31, 11, 1990, 7, "Střelec"},
      {20, 2, 1990, 5, "Vodnář"},   {23, 8, 1990, 5, "Lev"},      {24, 8, 1990, 6, "Panna"},
      {9, 9, 1999, 1, "Panna"},     {19, 9, 1999, 2, "Panna"},    {28, 12, 1999, 5, "Kozoroh"},
  };
  for (const auto& c : kCases) {
    nastav(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.stastne, c.stastne) << datum(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.textznameni, c.znameni) << datum(c.den, c.mesic, c.rok);
  }
}

TEST(Age, CompletedYearsOnToday) {
  const struct {
    Datum narozen, dnes;
    std::int32_t vek;
  } kCases[] = {
      {{15, 6, 1980}, {14, 12, 2024}, 44},
      {{14, 12, 1980}, {14, 12, 2024}, 44},  // the birthday itself counts
      {{15, 12, 1980}, {14, 12, 2024}, 43},
      {{31, 4, 1990}, {30, 4, 2024}, 33},
      {{29, 2, 2000}, {28, 2, 2024}, 23},
      {{29, 2, 2000}, {1, 3, 2024}, 24},
      {{20, 12, 2024}, {14, 12, 2024}, 0},  // later this year
      {{14, 12, 2024}, {14, 12, 2024}, 0},  // today
      {{31, 12, 2099}, {1, 1, 2099}, 0},
      {{1, 1, 1900}, {31, 12, 2099}, 199},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(vek(c.narozen.den, c.narozen.mesic, c.narozen.rok, c.dnes), c.vek)
        << datum(c.narozen.den, c.narozen.mesic, c.narozen.rok) << " on "
        << datum(c.dnes.den, c.dnes.mesic, c.dnes.rok);
  }
}

TEST_F(Engine, ChineseSignByTheFullYear) {
  const struct {
    std::int32_t den, mesic, rok;
    std::string_view cina;
  } kCases[] = {
      {15, 6, 1980, "Opice"},
      {15, 2, 1980, "Koza"},
      {16, 2, 1980, "Opice"},
      {22, 1, 1974, "Bůvol"},
      {23, 1, 1974, "Tygr"},
      {30, 1, 1976, "Králík"},
      {31, 1, 1976, "Drak"},
      {1, 1, 1900, "Kanec"},
      {30, 1, 1900, "Kanec"},
      {31, 1, 1900, "Myš"},
      {1, 1, 2000, "Králík"},
      {4, 2, 2000, "Králík"},
      {5, 2, 2000, "Drak"},
      {9, 2, 2024, "Králík"},
      {10, 2, 2024, "Drak"},
      {26, 1, 1990, "Had"},
      {27, 1, 1990, "Kůň"},
      {30, 2, 1990, "Kůň"},
      {31, 12, 1999, "Králík"},
      {14, 2, 1972, "Kanec"},
      {15, 2, 1972, "Myš"},
      {19, 2, 1985, "Myš"},
      {20, 2, 1985, "Bůvol"},
      // Days on which other calendars are a day off.
      {2, 2, 1954, "Had"},
      {3, 2, 1954, "Kůň"},
      {5, 2, 2027, "Kůň"},
      {6, 2, 2027, "Koza"},
      {2, 2, 2030, "Kohout"},
      {3, 2, 2030, "Pes"},
      {20, 1, 2099, "Kůň"},
      {21, 1, 2099, "Koza"},
      {31, 12, 2099, "Koza"},
  };
  for (const auto& c : kCases) {
    nastav(c.den, c.mesic, c.rok);
    EXPECT_EQ(stav.textcina, c.cina) << datum(c.den, c.mesic, c.rok);
  }
}

// Dates the window never passes: no table is read out of bounds (the sanitizer build watches),
// and a field without a table entry keeps the previous reading's value.
TEST_F(Engine, DatesOutsideTheFieldsKeepWhatHasNoEntry) {
  const struct {
    std::int32_t den, mesic, rok;
  } kCases[] = {
      {15, 0, 1980},
      {15, 13, 1980},
      {15, -1, 1980},
      {0, 6, 1980},
      {32, 6, 1980},
      {-5, 6, 1980},
      {15, 6, -1980},
      {15, 6, 1899},
      {15, 6, 2100},
      {15, 6, INT32_MAX},
      {INT32_MIN, INT32_MIN, INT32_MIN},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(datum(c.den, c.mesic, c.rok));
    inicializuj();
    nastav(15, 6, 1980);
    const Stav pred = stav;
    nastav(c.den, c.mesic, c.rok);
    if (!vRozsahu(c.mesic, 1, 12)) {
      EXPECT_EQ(stav.rokzivota, pred.rokzivota);
      EXPECT_EQ(stav.textznameni, pred.textznameni);
    }
    if (!vRozsahu(c.rok, 1900, 2099)) {
      EXPECT_TRUE(stav.textcina.empty());
    }
    if (!vRozsahu(c.den, 1, 31)) {
      EXPECT_EQ(stav.misto, pred.misto);
    }
  }
}

}  // namespace
}  // namespace zorvilka
