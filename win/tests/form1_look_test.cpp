// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows window's look: its layout at several DPIs and the design's fonts.
#include <string>

#include "okno/rozvrzeni.h"
#include "win/tests/form1_test.h"

namespace zorvilka::win::testy {
namespace {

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
      // The caption's indent and the room either side of it.
      EXPECT_LE(okno::naPixely(okno::kOdsazeniTitulku, d) +
                    okno::naPixely(okno::kMezeraTitulku, d) * 2 +
                    sirka(g, okno::kSkupiny[i]->titulek),
                sirkaKlienta(g));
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

}  // namespace
}  // namespace zorvilka::win::testy
