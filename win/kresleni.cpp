// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints itself.
#include "win/kresleni.h"

#include <algorithm>
#include <string>

#include "okno/barvy.h"
#include "okno/rozvrzeni.h"
#include "win/id.h"
#include "win/text.h"
#include "win/zaznam.h"

namespace zorvilka::win {

namespace {

using okno::naPixely;

// Overloaded in both directions, so barvyTextu can hand system colours to okno::barvaNaOkne and
// pass its answer back to GDI.
COLORREF barva(okno::Barva b) {
  return RGB(b.r, b.g, b.b);
}

okno::Barva barva(COLORREF c) {
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

}  // namespace

// Its inside is left to what lies there.
LRESULT CALLBACK kresliSkupinu(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (zprava == WM_ERASEBKGND) return 1;
  if (zprava != WM_PAINT) return DefSubclassProc(h, zprava, w, l);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
  // The DPI that rozmisti last stored, so the caption's offsets match the layout and its font.
  const int dpi = static_cast<int>(form(GetParent(h))->dpi);
  HGDIOBJ stare = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  const std::wstring titulek = siroky(textOkna(h));
  SIZE velikost{};
  GetTextExtentPoint32W(dc, titulek.c_str(), static_cast<int>(titulek.size()), &velikost);
  RECT r;
  GetClientRect(h, &r);
  RECT ramecek = r;
  // The top edge runs through the middle of the caption: a text height of 16 puts it at 8.
  ramecek.top += tm.tmHeight / 2;
  DrawEdge(dc, &ramecek, EDGE_ETCHED, BF_RECT);
  const int x = naPixely(okno::kOdsazeniTitulku, dpi);
  const int mezera = naPixely(okno::kMezeraTitulku, dpi);
  // Filled after DrawEdge, to break the line behind the caption. With x 6, a gap of 2 and a
  // 50-pixel caption, the strip spans 6 to 60 and the text starts at 8; a long caption's strip
  // stops at the right edge.
  RECT popisek{x, 0, std::min<LONG>(x + velikost.cx + 2 * mezera, r.right), tm.tmHeight};
  FillRect(dc, &popisek, GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOutW(dc, x + mezera, 0, titulek.c_str(), static_cast<int>(titulek.size()));
  // The font belongs to the window's Form, and rozmisti deletes it later, so it must not stay
  // selected here.
  SelectObject(dc, stare);
  EndPaint(h, &ps);
  return 0;
}

void kresliPodekovani(const DRAWITEMSTRUCT& d) {
  FillRect(d.hDC, &d.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  HGDIOBJ stare =
      SelectObject(d.hDC, reinterpret_cast<HFONT>(SendMessageW(d.hwndItem, WM_GETFONT, 0, 0)));
  SetBkMode(d.hDC, TRANSPARENT);
  SetTextColor(d.hDC, GetSysColor(COLOR_WINDOWTEXT));
  const std::wstring t = siroky(text(GetParent(d.hwndItem), okno::Text::podekovani));
  RECT r = d.rcItem;
  constexpr UINT kJakRadek = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
  DrawTextW(d.hDC, t.c_str(), -1, &r, kJakRadek);
  if ((d.itemState & ODS_FOCUS) && !(d.itemState & ODS_NOFOCUSRECT)) {
    RECT text = d.rcItem;
    // DT_CALCRECT draws nothing and only measures, leaving the rectangle at the left: in a
    // 200-pixel item, a 120-pixel text is shifted by 40.
    DrawTextW(d.hDC, t.c_str(), -1, &text, kJakRadek | DT_CALCRECT);
    const LONG posun = (d.rcItem.right - d.rcItem.left - (text.right - text.left)) / 2;
    OffsetRect(&text, posun, 0);
    text.bottom = d.rcItem.bottom;
    DrawFocusRect(d.hDC, &text);
  }
  SelectObject(d.hDC, stare);
}

HBRUSH barvyTextu(HDC dc, HWND prvek) {
  const int id = GetDlgCtrlID(prvek);
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  // Identifier 133 takes the colour of kVysledky[2]; other static texts keep the window's text
  // colour.
  if (id >= kVysledek && id < kVysledek + static_cast<int>(okno::kVysledky.size()))
    SetTextColor(dc, barva(okno::barvaNaOkne(okno::kVysledky[id - kVysledek]->barva,
                                             barva(GetSysColor(COLOR_BTNFACE)),
                                             barva(GetSysColor(COLOR_WINDOWTEXT)))));
  // A system brush, which the caller must not delete.
  return GetSysColorBrush(COLOR_BTNFACE);
}

}  // namespace zorvilka::win
