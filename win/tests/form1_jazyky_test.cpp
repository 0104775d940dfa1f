// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window in every language: chosen by Windows' UI language, its captions and
// readings, every text fitting where it is drawn, and the pseudo-language's brackets.
#include <string>
#include <string_view>
#include <vector>

#include "engine/katalog.h"
#include "okno/rozvrzeni.h"
#include "tests/support/pseudo.h"
#include "vyklad/katalog.h"
#include "vyklad/popis.h"
#include "win/tests/form1_test.h"

namespace zorvilka::win::testy {
namespace {

// The window's language by Windows' UI language: every language for its own, whatever the
// country, Czech for the rest, as the locale rule gives on Linux.
TEST(JazykOkna, ByTheUiLanguage) {
  const struct {
    LANGID ui;
    Jazyk jazyk;
  } kCases[] = {
      {MAKELANGID(LANG_CZECH, SUBLANG_CZECH_CZECH_REPUBLIC), Jazyk::cs},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), Jazyk::en},
      {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_UK), Jazyk::en},
      {MAKELANGID(LANG_SLOVAK, SUBLANG_SLOVAK_SLOVAKIA), Jazyk::sk},
      {MAKELANGID(LANG_UKRAINIAN, SUBLANG_UKRAINIAN_UKRAINE), Jazyk::uk},
      {MAKELANGID(LANG_GERMAN, SUBLANG_GERMAN), Jazyk::cs},
      {MAKELANGID(LANG_POLISH, SUBLANG_POLISH_POLAND), Jazyk::cs},
  };
  for (const auto& c : kCases) EXPECT_EQ(jazykOkna(c.ui), c.jazyk) << std::hex << c.ui;
  // Every language of the translations, by the UI language Windows has for its code.
  for (Jazyk j : kJazyky) {
    const std::wstring kod = siroky(kodJazyka(j));
    const LCID lcid = LocaleNameToLCID(kod.c_str(), 0);
    ASSERT_NE(lcid, 0u) << "Windows knows no language " << kodJazyka(j);
    EXPECT_EQ(jazykOkna(LANGIDFROMLCID(lcid)), j) << kodJazyka(j);
  }
}

// The window in each language.
class Form1VJazyce : public Form1, public ::testing::WithParamInterface<Jazyk> {
 protected:
  void SetUp() override {
    gDnes = {16, 12, 2026};
    inicializuj();
    otevri(GetParam());
  }
};

// Every caption from the catalogue, the starting texts, and the readings and their announcement
// in that language.
TEST_P(Form1VJazyce, CaptionsAndReadings) {
  const Jazyk j = GetParam();
  EXPECT_EQ(text(form_), okno::text(okno::Text::titulek, j));
  EXPECT_EQ(text(prvek(kButton1)), okno::text(okno::Text::ok, j));
  for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i)
    EXPECT_EQ(text(prvek(kSkupina + static_cast<int>(i))), okno::titulek(*okno::kSkupiny[i], j));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(text(prvek(kPopisekPole + i)), okno::text(i == 0   ? okno::kDen
                                                        : i == 1 ? okno::kMesic
                                                                 : okno::kRok,
                                                        j));
  for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
    EXPECT_EQ(text(prvek(kVysledek + static_cast<int>(i))), okno::vychozi(*okno::kVysledky[i], j));

  for (const Datum d : {Datum{31, 12, 1999}, Datum{5, 2, 2000}, Datum{15, 6, 1980}}) {
    vypln(std::to_string(d.den), std::to_string(d.mesic), std::to_string(d.rok));
    stiskniOk();
    inicializuj();
    nastav(d.den, d.mesic, d.rok);
    const std::int32_t v = vek(d.den, d.mesic, d.rok, gDnes);
    for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
      EXPECT_EQ(text(prvek(kVysledek + static_cast<int>(i))),
                okno::hodnota(okno::kVysledky[i]->co, stav, v, j))
          << d.den << '.' << d.mesic << '.' << d.rok;
    EXPECT_EQ(text(prvek(kHlaseni)), ohlaseni(stav, v, j));
  }
}

// Every text of the language fits where it is drawn at each DPI, measured with the window's
// own fonts through GDI.
TEST_P(Form1VJazyce, EveryTextFits) {
  const Jazyk j = GetParam();
  const TextyEnginu& t = texty(j);
  std::vector<std::string_view> mista(t.mista.begin() + 1, t.mista.end()), povolani;
  for (const auto* tabulka : {&t.muzi, &t.zeny})
    for (const auto& radek : *tabulka) povolani.insert(povolani.end(), radek.begin(), radek.end());
  for (UINT dpi : {96u, 120u, 144u}) {
    SCOPED_TRACE(dpi);
    rozmisti(form_, dpi);
    const int d = static_cast<int>(dpi);
    for (int i = 0; i < 3; ++i) {
      HWND l = prvek(kPopisekPole + i);
      EXPECT_LE(sirka(l, text(l)), sirkaKlienta(l)) << text(l);
    }
    for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i) {
      HWND g = prvek(kSkupina + static_cast<int>(i));
      // The caption's indent and the room either side of it (2 and 1 design units); it must
      // end before a group drawn after it begins.
      const int konec = okno::naPixely(2, d) + okno::naPixely(1, d) * 2 + sirka(g, text(g));
      EXPECT_LE(konec, sirkaKlienta(g)) << text(g);
      RECT r;
      GetWindowRect(g, &r);
      for (std::size_t k = i + 1; k < okno::kSkupiny.size(); ++k) {
        RECT dalsi, prunik;
        GetWindowRect(prvek(kSkupina + static_cast<int>(k)), &dalsi);
        // Outside the design's Czech, whose captions fill their groups to the pixel, the frame
        // line shows after a caption for as long as before it.
        const int ram = j == Jazyk::cs ? 0 : okno::naPixely(2, d) + okno::naPixely(1, d);
        const RECT popisek{r.left, r.top, r.left + konec + ram, r.top + 1};
        EXPECT_FALSE(IntersectRect(&prunik, &popisek, &dalsi))
            << text(g) << " under " << okno::kSkupiny[k]->jmeno;
      }
    }
    const auto vejdeSe = [&](std::size_t i, const auto& texty) {
      HWND l = prvek(kVysledek + static_cast<int>(i));
      for (std::string_view s : texty) EXPECT_LE(sirka(l, s), sirkaKlienta(l)) << s;
    };
    for (std::size_t i = 0; i < okno::kVysledky.size(); ++i) {
      switch (okno::kVysledky[i]->co) {
        case okno::Co::pohlavi:
          vejdeSe(i, t.pohlavi);
          break;
        case okno::Co::misto:
          vejdeSe(i, mista);
          break;
        case okno::Co::povolani:
          vejdeSe(i, povolani);
          break;
        case okno::Co::znameni:
          vejdeSe(i, t.znameni);
          break;
        case okno::Co::cina:
          vejdeSe(i, t.zvirata);
          break;
        default:  // numbers, the same in every language
          break;
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Jazyky, Form1VJazyce, ::testing::ValuesIn(kJazyky),
                         [](const auto& i) { return std::string(kodJazyka(i.param)); });

// In the pseudo-language every word the window shows comes from the translations: its title,
// captions, button, fields' captions, results and the unseen announcement, before and after a
// reading and after a date it had to bring into range.
TEST_F(Form1, PseudoLanguageLeavesNoWordOutsideItsBrackets) {
  const auto pseudo = jazykZKodu("qps");
  if (!pseudo) GTEST_SKIP() << "built without the pseudo-language";
  ASSERT_NO_FATAL_FAILURE(otevri(*pseudo));
  const auto over = [this](const char* kdy) {
    std::vector<HWND> okna{form_};
    EnumChildWindows(
        form_,
        [](HWND h, LPARAM seznam) {
          reinterpret_cast<std::vector<HWND>*>(seznam)->push_back(h);
          return TRUE;
        },
        reinterpret_cast<LPARAM>(&okna));
    for (HWND h : okna)
      EXPECT_EQ(zorvilka::testy::slovaMimoZavorky(text(h)), std::vector<std::string>{})
          << kdy << ": " << GetDlgCtrlID(h) << " \"" << text(h) << '"';
  };
  over("before a reading");
  vypln("15", "6", "1980");
  stiskniOk();
  pumpuj();
  over("after 15.6.1980");
  vypln("45", "13", "1850");
  stiskniOk();
  pumpuj();
  over("after 45.13.1850");
}

}  // namespace
}  // namespace zorvilka::win::testy
