// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window driven through its messages, as the dialog manager and the keyboard drive
// it: Enter, the field rule, today's date, Escape, Ctrl+C and Ctrl+Q, the credits box, the
// announcement, the layout at several DPIs, and every year's reading against the engine's.
#include "win/form1.h"

#include <gtest/gtest.h>
// clang-format off
#include <windows.h>  // before the other Windows headers, which need it
#include <commctrl.h>
// clang-format on

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/katalog.h"
#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/katalog.h"
#include "okno/popis.h"
#include "okno/rozvrzeni.h"
#include "tests/support/pseudo.h"
#include "win/id.h"
#include "win/text.h"

namespace zorvilka::win {
namespace {

Datum gDnes{16, 12, 2026};
Datum dnesTestu() {
  return gDnes;
}

class Form1 : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const INITCOMMONCONTROLSEX ovladaci{sizeof(INITCOMMONCONTROLSEX),
                                        ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
    InitCommonControlsEx(&ovladaci);
  }

  void SetUp() override {
    gDnes = {16, 12, 2026};
    inicializuj();
    form_ = vytvorForm1(GetModuleHandleW(nullptr), &dnesTestu, false);
    ASSERT_NE(form_, nullptr);
    // Left hidden: under Wine without a window manager, every window shown and destroyed costs
    // seconds. The dialog manager and the focus work the same.
    pumpuj();
  }

  void TearDown() override {
    pustCtrl();
    if (IsWindow(form_)) DestroyWindow(form_);
    pumpuj();
  }

  // The program's message loop, until the queue is empty.
  void pumpuj() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) posli(msg);
  }
  void posli(MSG msg) {
    if (IsWindow(form_) && (klavesaOkna(form_, msg) || IsDialogMessageW(form_, &msg))) return;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  // A key pressed on the control with the focus, through the message loop.
  void stiskni(WPARAM klavesa) {
    posli({GetFocus(), WM_KEYDOWN, klavesa, 1, 0, {}});
    posli({GetFocus(), WM_KEYUP, klavesa, static_cast<LPARAM>(0xC0000001), 0, {}});
    pumpuj();
  }
  void drzCtrl() {
    BYTE stav[256];
    GetKeyboardState(stav);
    stav[VK_CONTROL] = 0x80;
    SetKeyboardState(stav);
  }
  void pustCtrl() {
    BYTE stav[256];
    GetKeyboardState(stav);
    stav[VK_CONTROL] = 0;
    SetKeyboardState(stav);
  }
  // Ctrl with a key, on the control with the focus; whether the window took it.
  bool ctrl(char klavesa) {
    drzCtrl();
    const bool vzato =
        klavesaOkna(form_, {GetFocus(), WM_KEYDOWN, static_cast<WPARAM>(klavesa), 1, 0, {}});
    pustCtrl();
    pumpuj();
    return vzato;
  }

  HWND prvek(int id) const { return GetDlgItem(form_, id); }
  HWND pole(int i) const { return prvek(kSpinEdit + i); }
  std::string text(HWND h) const { return textOkna(h); }
  void vypln(const std::string& den, const std::string& mesic, const std::string& rok) {
    SetWindowTextW(pole(0), siroky(den).c_str());
    SetWindowTextW(pole(1), siroky(mesic).c_str());
    SetWindowTextW(pole(2), siroky(rok).c_str());
  }
  std::array<std::string, 8> vysledky() const {
    std::array<std::string, 8> v;
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = text(prvek(kVysledek + static_cast<int>(i)));
    return v;
  }
  // What the results must show for a birth date: the engine's reading from a fresh state.
  static std::array<std::string, 8> cteni(int den, int mesic, int rok) {
    inicializuj();
    nastav(den, mesic, rok);
    const std::int32_t v = vek(den, mesic, rok, gDnes);
    std::array<std::string, 8> ocekavano;
    for (std::size_t i = 0; i < ocekavano.size(); ++i)
      ocekavano[i] = okno::hodnota(okno::kVysledky[i]->co, stav, v);
    return ocekavano;
  }
  int maxRoku() const {
    int max = 0;
    SendMessageW(prvek(kSipky + 2), UDM_GETRANGE32, 0, reinterpret_cast<LPARAM>(&max));
    return max;
  }

  HWND form_ = nullptr;
};

// A worked example from the window's first build: 15.6.1999, read on 16.12.2026.
TEST_F(Form1, EnterInEachFieldPressesOk) {
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    inicializuj();
    vypln("15", "6", "1999");
    SetFocus(pole(i));
    stiskni(VK_RETURN);
    EXPECT_EQ(vysledky(), (std::array<std::string, 8>{"4", "27", "1825", "Žena", "Wales",
                                                      "Kramářka", "Blíženci", "Králík"}));
    // The field with the focus holds the number read, selected so that typing replaces it.
    DWORD od = 1, po = 0;
    SendMessageW(pole(i), EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&po));
    EXPECT_EQ(od, 0u);
    EXPECT_EQ(po, static_cast<DWORD>(GetWindowTextLengthW(pole(i))));
    SetWindowTextW(prvek(kVysledek), L"");
  }
}

// Each field is read by the field rule, within today's years, and shows what was read.
TEST_F(Form1, FieldsShowWhatWasRead) {
  const struct {
    Datum dnes;
    std::array<std::string, 3> texty;
    std::array<int, 3> precteno;
  } kCases[] = {
      {{16, 12, 2026}, {"45", "13", "1850"}, {31, 12, 1900}},
      {{16, 12, 2026}, {"0", "-4", "2100"}, {1, 1, 2026}},
      {{16, 12, 2026}, {"", "abc", " 1980 "}, {1, 1, 1980}},
      {{16, 12, 2026}, {"12,5", "+7", std::string(40, '9')}, {1, 7, 2026}},
      {{1, 1, 2150}, {"1", "1", "2150"}, {1, 1, kNejvyssiRok}},
      {{1, 1, 1950}, {"1", "1", "1980"}, {1, 1, 1950}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.texty[0] + "." + c.texty[1] + "." + c.texty[2]);
    gDnes = c.dnes;
    vypln(c.texty[0], c.texty[1], c.texty[2]);
    SetFocus(prvek(kButton1));
    stiskni(VK_RETURN);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(text(pole(i)), std::to_string(c.precteno[static_cast<std::size_t>(i)]));
    EXPECT_EQ(vysledky(), cteni(c.precteno[0], c.precteno[1], c.precteno[2]));
  }
}

// Today is taken afresh at each activation and at each OK: the year's maximum and the age.
TEST_F(Form1, TodayAfreshAtActivationAndOk) {
  EXPECT_EQ(maxRoku(), 2026);
  gDnes = {1, 1, 2031};
  SendMessageW(form_, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(maxRoku(), 2031);
  gDnes = {1, 1, 2199};
  SendMessageW(form_, WM_ACTIVATE, WA_ACTIVE, 0);
  EXPECT_EQ(maxRoku(), kNejvyssiRok);

  vypln("15", "6", "1980");
  gDnes = {14, 6, 2030};
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
  EXPECT_EQ(text(prvek(kVysledek + 1)), "49");
  EXPECT_EQ(maxRoku(), 2030);
  gDnes = {15, 6, 2030};
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
  EXPECT_EQ(text(prvek(kVysledek + 1)), "50");
}

// Typing lets into a field only digits, signs and the decimal separator.
TEST_F(Form1, TypingKeepsToTheFieldsCharacters) {
  wchar_t desetinna[4] = {};
  GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, desetinna, 4);
  SetWindowTextW(pole(0), L"");
  for (wchar_t c : std::wstring(L"1a-x+ 2/") + desetinna[0] + L"č3")
    SendMessageW(pole(0), WM_CHAR, c, 1);
  EXPECT_EQ(siroky(text(pole(0))), std::wstring(L"1-+2") + desetinna[0] + L"3");
}

// Puts `t` on the clipboard as text.
void doSchranky(const std::wstring& t) {
  ASSERT_TRUE(OpenClipboard(nullptr));
  EmptyClipboard();
  HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(wchar_t));
  std::memcpy(GlobalLock(g), t.c_str(), (t.size() + 1) * sizeof(wchar_t));
  GlobalUnlock(g);
  SetClipboardData(CF_UNICODETEXT, g);
  CloseClipboard();
}

// A paste keeps to what typing lets in, as the Qt window's fields do: one that typing would
// refuse leaves the field as it was (else OK would read it as the minimum), one that typing
// allows replaces the selection. By the Edit menu's message and by Ctrl+V alike.
TEST_F(Form1, PasteKeepsToTheFieldsCharacters) {
  const struct {
    int pole;
    std::wstring vlozeno;
    std::wstring potom;
  } kCases[] = {
      {1, L"abc", L"6"},       {0, L"\u00A015", L"15"},
      {0, L"\u202E21", L"15"}, {2, L"\uFF11\uFF19\uFF18\uFF10", L"1980"},  // fullwidth digits
      {0, L"2 1", L"15"},      {2, L"1975", L"1975"},
      {1, L"-4", L"-4"},
  };
  for (const bool ctrlV : {false, true}) {
    for (const auto& c : kCases) {
      SCOPED_TRACE(uzky(c.vlozeno) + (ctrlV ? " by Ctrl+V" : " by WM_PASTE"));
      vypln("15", "6", "1980");
      doSchranky(c.vlozeno);
      SetFocus(pole(c.pole));
      SendMessageW(pole(c.pole), EM_SETSEL, 0, -1);
      if (ctrlV)
        SendMessageW(pole(c.pole), WM_CHAR, 0x16, 1);
      else
        SendMessageW(pole(c.pole), WM_PASTE, 0, 0);
      EXPECT_EQ(siroky(text(pole(c.pole))), c.potom);
    }
  }
}

// Escape leaves the window open; Ctrl+Q closes it.
TEST_F(Form1, EscapeDoesNothingCtrlQCloses) {
  for (int i : {0, 2}) {
    SetFocus(pole(i));
    stiskni(VK_ESCAPE);
    EXPECT_TRUE(IsWindow(form_));
  }
  SetFocus(prvek(kButton1));
  stiskni(VK_ESCAPE);
  EXPECT_TRUE(IsWindow(form_));
  EXPECT_TRUE(ctrl('Q'));
  EXPECT_FALSE(IsWindow(form_));
}

std::string schranka() {
  std::string t;
  if (!OpenClipboard(nullptr)) return "(no clipboard)";
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    t = uzky(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return t;
}

// Ctrl+C copies the reading after OK, wherever the focus is, unless the user selected text in a
// field; before the first reading it is the field's own.
TEST_F(Form1, CtrlCCopiesTheReading) {
  SetFocus(pole(0));
  EXPECT_FALSE(ctrl('C'));
  vypln("31", "12", "1999");
  stiskni(VK_RETURN);
  std::string ocekavano;
  for (char c : jakoText(stav, vek(31, 12, 1999, gDnes))) {
    if (c == '\n') ocekavano += '\r';
    ocekavano += c;
  }
  ASSERT_TRUE(ctrl('C'));
  EXPECT_EQ(schranka(), ocekavano);
  // The user's own selection copies as in any field.
  SendMessageW(pole(0), EM_SETSEL, 0, 1);
  EXPECT_FALSE(ctrl('C'));
  SetFocus(prvek(kButton1));
  EXPECT_TRUE(ctrl('C'));
}

// Each reading is announced, as the sentences screen readers speak.
TEST_F(Form1, EachReadingIsAnnounced) {
  EXPECT_EQ(posledniOznameni(form_), Oznameni::zadne);
  vypln("1", "1", "1900");
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
  EXPECT_NE(posledniOznameni(form_), Oznameni::zadne);
  EXPECT_EQ(text(prvek(kHlaseni)), ohlaseni(stav, vek(1, 1, 1900, gDnes)));
  std::printf("announced through %s\n",
              posledniOznameni(form_) == Oznameni::uia ? "UI Automation" : "a live region");
}

// What the credits box said, read by a timer inside its own message loop, which then closes it.
std::string gOkenko;
void CALLBACK zavriOkenko(HWND, UINT, UINT_PTR casovac, DWORD) {
  HWND h = nullptr;
  while ((h = FindWindowExW(nullptr, h, L"#32770", nullptr))) {
    if (!GetWindow(h, GW_OWNER) || !IsWindowVisible(h)) continue;
    for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
      if (GetDlgCtrlID(c) == 0xFFFF) gOkenko = textOkna(c);
    KillTimer(nullptr, casovac);
    PostMessageW(h, WM_COMMAND, IDOK, 0);
    return;
  }
}

// The credits line takes the focus; Enter and Space open the credits box.
TEST_F(Form1, CreditsLineOpensByKeyboard) {
  for (WPARAM klavesa : {VK_RETURN, VK_SPACE}) {
    gOkenko.clear();
    SetFocus(prvek(kLabel6));
    ASSERT_EQ(GetFocus(), prvek(kLabel6));
    SetTimer(nullptr, 0, 50, zavriOkenko);
    stiskni(klavesa);
    EXPECT_EQ(gOkenko, std::string(okno::kPodekovani) + "\n" + std::string(okno::kSpoluprace));
  }
}

// At every DPI the window has the design's size, every control lies inside it, and every group
// box's caption fits its box (the narrow "Šťastné číslo" above all).
TEST_F(Form1, LayoutAtEachDpi) {
  for (UINT dpi : {96u, 120u, 144u, 192u}) {
    SCOPED_TRACE(dpi);
    rozmisti(form_, dpi);
    RECT klient;
    GetClientRect(form_, &klient);
    const int d = static_cast<int>(dpi);
    EXPECT_EQ(klient.right, okno::sirkaOkna(d));
    EXPECT_EQ(klient.bottom, okno::vyskaOkna(d));
    for (HWND c = GetWindow(form_, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
      if (!(GetWindowLongPtrW(c, GWL_STYLE) & WS_VISIBLE)) continue;
      RECT r;
      GetWindowRect(c, &r);
      MapWindowPoints(nullptr, form_, reinterpret_cast<POINT*>(&r), 2);
      EXPECT_GE(r.left, 0) << GetDlgCtrlID(c);
      EXPECT_GE(r.top, 0) << GetDlgCtrlID(c);
      EXPECT_LE(r.right, klient.right) << GetDlgCtrlID(c);
      EXPECT_LE(r.bottom, klient.bottom) << GetDlgCtrlID(c);
    }
    for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i) {
      HWND g = prvek(kSkupina + static_cast<int>(i));
      SCOPED_TRACE(okno::kSkupiny[i]->jmeno);
      HDC dc = GetDC(g);
      HGDIOBJ stare = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(g, WM_GETFONT, 0, 0)));
      const std::wstring t = siroky(okno::kSkupiny[i]->titulek);
      SIZE s{};
      GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &s);
      SelectObject(dc, stare);
      ReleaseDC(g, dc);
      RECT r;
      GetClientRect(g, &r);
      // The caption's indent and the room either side of it.
      EXPECT_LE(okno::naPixely(okno::kOdsazeniTitulku, d) +
                    okno::naPixely(okno::kMezeraTitulku, d) * 2 + s.cx,
                r.right);
    }
  }
}

// Every control takes the design's font: family, size at the window's DPI, weight.
TEST_F(Form1, FontsFollowTheDesign) {
  const auto pismo = [this](int id) {
    LOGFONTW lf{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(prvek(id), WM_GETFONT, 0, 0)), sizeof lf, &lf);
    return lf;
  };
  const auto over = [](const LOGFONTW& lf, okno::Pismo p, UINT dpi) {
    EXPECT_EQ(lf.lfHeight, -okno::naPixely(p.px, static_cast<int>(dpi)));
    EXPECT_EQ(lf.lfWeight, p.tucne ? FW_BOLD : FW_NORMAL);
    const std::wstring tvar = lf.lfFaceName;
    if (p.rodina == okno::Rodina::arial)
      EXPECT_TRUE(tvar == L"Arial" || tvar == L"Liberation Sans") << uzky(tvar);
    else
      EXPECT_TRUE(tvar == L"Times New Roman" || tvar == L"Liberation Serif") << uzky(tvar);
  };
  for (UINT dpi : {96u, 144u}) {
    rozmisti(form_, dpi);
    over(pismo(kButton1), okno::kPismoOk, dpi);
    over(pismo(kSpinEdit), okno::kPismoOkna, dpi);
    over(pismo(kLabel6), okno::kPismoOkna, dpi);
    for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
      over(pismo(kVysledek + static_cast<int>(i)), okno::kVysledky[i]->pismo, dpi);
    for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i)
      over(pismo(kSkupina + static_cast<int>(i)), okno::kSkupiny[i]->pismo, dpi);
  }
}

// One date a year, each read after the one before, against a reading from a fresh state.
TEST_F(Form1, EveryYearAgreesWithTheEngine) {
  for (int rok = kPrvniRok; rok <= posledniRok(gDnes.rok); ++rok) {
    const int den = rok % 31 + 1, mesic = rok % 12 + 1;
    vypln(std::to_string(den), std::to_string(mesic), std::to_string(rok));
    SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
    const auto ukazano = vysledky();
    ASSERT_EQ(ukazano, cteni(den, mesic, rok)) << den << '.' << mesic << '.' << rok;
  }
}

// The window's language by Windows' UI language: English and Slovak for theirs, Czech for the
// rest, as the locale rule gives on Linux.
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
}

// The window in each language: every caption from the catalogue, the starting texts and the
// readings in that language, and every text of the language fitting where it is drawn at each
// DPI, measured with the window's own fonts through GDI.
class Form1VJazyce : public Form1, public ::testing::WithParamInterface<Jazyk> {
 protected:
  void SetUp() override {
    gDnes = {16, 12, 2026};
    inicializuj();
    form_ = vytvorForm1(GetModuleHandleW(nullptr), &dnesTestu, false, GetParam());
    ASSERT_NE(form_, nullptr);
    pumpuj();
  }
  int sirka(HWND h, std::string_view text) const {
    HDC dc = GetDC(h);
    HGDIOBJ stare = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
    const std::wstring t = siroky(text);
    SIZE s{};
    GetTextExtentPoint32W(dc, t.c_str(), static_cast<int>(t.size()), &s);
    SelectObject(dc, stare);
    ReleaseDC(h, dc);
    return s.cx;
  }
  int sirkaKlienta(HWND h) const {
    RECT r;
    GetClientRect(h, &r);
    return r.right;
  }
};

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
    SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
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
  DestroyWindow(form_);
  form_ = vytvorForm1(GetModuleHandleW(nullptr), &dnesTestu, false, *pseudo);
  ASSERT_NE(form_, nullptr);
  pumpuj();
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
      EXPECT_EQ(testy::slovaMimoZavorky(text(h)), std::vector<std::string>{})
          << kdy << ": " << GetDlgCtrlID(h) << " \"" << text(h) << '"';
  };
  over("before a reading");
  vypln("15", "6", "1980");
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
  pumpuj();
  over("after 15.6.1980");
  vypln("45", "13", "1850");
  SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0);
  pumpuj();
  over("after 45.13.1850");
}

}  // namespace
}  // namespace zorvilka::win
