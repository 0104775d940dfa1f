// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window as screen readers and keyboard users meet it: each reading announced, and
// the credits line opened by the keyboard.
#include <cstdio>
#include <string>

#include "vyklad/popis.h"
#include "win/tests/form1_test.h"

namespace zorvilka::win::testy {
namespace {

// Each reading is announced, as the sentences screen readers speak.
TEST_F(Form1, EachReadingIsAnnounced) {
  EXPECT_EQ(posledniOznameni(form_), Oznameni::zadne);
  vypln("1", "1", "1900");
  stiskniOk();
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
    EXPECT_EQ(gOkenko, std::string(okno::cesky(okno::Text::podekovani)) + "\n" +
                           std::string(okno::cesky(okno::Text::spoluprace)));
  }
}

}  // namespace
}  // namespace zorvilka::win::testy
