// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window driven through its messages, as the dialog manager and the keyboard drive
// it: Enter, the field rule, today's date, typing and pasting into the fields, Escape, Ctrl+C
// and Ctrl+Q.
#include "win/tests/form1_test.h"

#include <cstring>
#include <string>

#include "engine/rozsah.h"
#include "vyklad/popis.h"

namespace zorvilka::win::testy {
namespace {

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
  stiskniOk();
  EXPECT_EQ(text(prvek(kVysledek + 1)), "49");
  EXPECT_EQ(maxRoku(), 2030);
  gDnes = {15, 6, 2030};
  stiskniOk();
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

// The clipboard's text.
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

}  // namespace
}  // namespace zorvilka::win::testy
