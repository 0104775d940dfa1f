// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout and fonts.
#include "win/rozvrh.h"

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "okno/rozvrzeni.h"
#include "okno/umisteni.h"
#include "win/form1.h"
#include "win/id.h"
#include "win/zaznam.h"

namespace zorvilka::win {

namespace {

using okno::naPixely;

// The arrows' width, and the room the text keeps from the field's edges (design units): a
// four-digit year shows whole in the design's 60-unit field.
constexpr int kSirkaSipek = 16;
constexpr int kOkrajPole = 1;

// Whether the system has a font family of that name.
bool jePismo(const wchar_t* jmeno) {
  LOGFONTW lf{};
  lf.lfCharSet = DEFAULT_CHARSET;
  wcsncpy(lf.lfFaceName, jmeno, LF_FACESIZE - 1);
  bool je = false;
  HDC dc = GetDC(nullptr);
  EnumFontFamiliesExW(
      dc, &lf,
      [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM p) -> int {
        *reinterpret_cast<bool*>(p) = true;
        return 0;
      },
      reinterpret_cast<LPARAM>(&je), 0);
  ReleaseDC(nullptr, dc);
  return je;
}

// The design's typefaces where the system has them (Windows), else their metric twins
// (Wine, which brings no Arial or Times New Roman).
const wchar_t* tvar(okno::Rodina r) {
  static const wchar_t* const arial = jePismo(L"Arial") ? L"Arial" : L"Liberation Sans";
  static const wchar_t* const times =
      jePismo(L"Times New Roman") ? L"Times New Roman" : L"Liberation Serif";
  return r == okno::Rodina::arial ? arial : times;
}

HFONT vytvorPismo(okno::Pismo p, UINT dpi) {
  // A negative height is the em size, as the design gives it.
  return CreateFontW(-naPixely(p.px, static_cast<int>(dpi)), 0, 0, 0, p.tucne ? FW_BOLD : FW_NORMAL,
                     FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                     CLEARTYPE_QUALITY, DEFAULT_PITCH | FF_DONTCARE, tvar(p.rodina));
}

const okno::Skupina* skupina(std::string_view jmeno) {
  for (const okno::Skupina* s : okno::kSkupiny)
    if (s->jmeno == jmeno) return s;
  return nullptr;
}

// A group's top-left corner in the window in `j`, in pixels; (0, 0) for the window itself. Each
// level is rounded on its own, as Qt places a child within its parent.
POINT pocatek(std::string_view jmeno, Jazyk j, int dpi) {
  const okno::Skupina* s = skupina(jmeno);
  if (!s) return {0, 0};
  const POINT p = pocatek(s->rodic, j, dpi);
  const okno::Obdelnik kde = okno::kde(*s, j);
  return {p.x + naPixely(kde.x, dpi), p.y + naPixely(kde.y, dpi)};
}

RECT obdelnik(okno::Obdelnik o, POINT p, int dpi) {
  const int x = p.x + naPixely(o.x, dpi);
  const int y = p.y + naPixely(o.y, dpi);
  return {x, y, x + naPixely(o.w, dpi), y + naPixely(o.h, dpi)};
}

void presun(HWND h, RECT r) {
  MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
}

int vyskaPisma(HWND h, HFONT f) {
  HDC dc = GetDC(h);
  HGDIOBJ stare = SelectObject(dc, f);
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, stare);
  ReleaseDC(h, dc);
  return tm.tmHeight;
}

}  // namespace

void nastavIkony(HWND h, UINT dpi) {
  Form* f = form(h);
  HINSTANCE inst = GetModuleHandleW(nullptr);
  for (int i = 0; i < 2; ++i) {
    const int strana = GetSystemMetricsForDpi(i ? SM_CXSMICON : SM_CXICON, dpi);
    HICON ikona = static_cast<HICON>(
        LoadImageW(inst, MAKEINTRESOURCEW(1), IMAGE_ICON, strana, strana, LR_DEFAULTCOLOR));
    if (!ikona) continue;
    SendMessageW(h, WM_SETICON, i ? ICON_SMALL : ICON_BIG, reinterpret_cast<LPARAM>(ikona));
    if (f->ikony[i]) DestroyIcon(f->ikony[i]);
    f->ikony[i] = ikona;
  }
}

void umisti(HWND h) {
  const int dpi = static_cast<int>(GetDpiForWindow(h));
  RECT r;
  GetWindowRect(h, &r);
  const okno::Bod navrh{naPixely(okno::kNavrh.x, dpi), naPixely(okno::kNavrh.y, dpi)};
  MONITORINFO m{};
  m.cbSize = sizeof m;
  GetMonitorInfoW(MonitorFromPoint({navrh.x, navrh.y}, MONITOR_DEFAULTTONEAREST), &m);
  const RECT& w = m.rcWork;
  const okno::Bod b = okno::umisteni(navrh, r.right - r.left, r.bottom - r.top,
                                     {w.left, w.top, w.right - w.left, w.bottom - w.top});
  SetWindowPos(h, nullptr, b.x, b.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void rozmisti(HWND h, UINT dpi) {
  Form* f = form(h);
  f->dpi = dpi;
  const int d = static_cast<int>(dpi);
  const Jazyk j = f->jazyk;
  std::vector<HFONT> stara = std::move(f->pisma);
  f->pisma.clear();
  const auto pismo = [f, dpi](okno::Pismo p) {
    f->pisma.push_back(vytvorPismo(p, dpi));
    return f->pisma.back();
  };
  const auto nastavPismo = [](HWND c, HFONT p) {
    SendMessageW(c, WM_SETFONT, reinterpret_cast<WPARAM>(p), FALSE);
  };
  HFONT okna = pismo(okno::kPismoOkna);

  for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i) {
    const okno::Skupina& s = *okno::kSkupiny[i];
    HWND g = prvek(h, kSkupina + static_cast<int>(i));
    presun(g, obdelnik(okno::kde(s, j), pocatek(s.rodic, j, d), d));
    nastavPismo(g, pismo(s.pismo));
  }
  const POINT p1 = pocatek(okno::kGroupBox1.jmeno, j, d);
  for (std::size_t i = 0; i < kPole.size(); ++i) {
    const okno::Pole& p = *kPole[i].pole;
    const int n = static_cast<int>(i);
    HWND popisek = prvek(h, kPopisekPole + n), pole = prvek(h, kSpinEdit + n);
    // GDI's hinting makes the Czech captions a pixel wider than Qt draws them, which fills the
    // design's labels exactly: here every language's reaches to its field's right edge.
    presun(popisek, obdelnik(okno::popisekAzKPoli(p), p1, d));
    nastavPismo(popisek, okna);
    // The field and its arrows share the design's rectangle.
    RECT r = obdelnik(p.kde, p1, d);
    RECT sipky = r;
    r.right -= naPixely(kSirkaSipek, d);
    sipky.left = r.right;
    presun(pole, r);
    presun(prvek(h, kSipky + n), sipky);
    nastavPismo(pole, okna);
    const int okraj = naPixely(kOkrajPole, d);
    SendMessageW(pole, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(okraj, okraj));
  }
  HWND ok = prvek(h, kButton1);
  presun(ok, obdelnik(okno::kOkKde, p1, d));
  nastavPismo(ok, pismo(okno::kPismoOk));

  for (std::size_t i = 0; i < okno::kVysledky.size(); ++i) {
    const okno::Vysledek& v = *okno::kVysledky[i];
    HWND l = prvek(h, kVysledek + static_cast<int>(i));
    HFONT p = pismo(v.pismo);
    RECT r = obdelnik(okno::kde(v, j), pocatek(v.skupina, j, d), d);
    r.bottom = r.top + okno::vyskaVysledku(r.bottom - r.top, vyskaPisma(l, p));
    presun(l, r);
    nastavPismo(l, p);
  }
  HWND l6 = prvek(h, kLabel6);
  // The design's credits line is a unit wider than the window, which cuts it.
  RECT r6 = obdelnik(okno::kPodekovaniKde, {0, 0}, d);
  r6.right = std::min<LONG>(r6.right, okno::sirkaOkna(d));
  presun(l6, r6);
  nastavPismo(l6, okna);
  nastavPismo(prvek(h, kHlaseni), okna);

  RECT vek = obdelnik(okno::kde(okno::kGroupBox3, j), {0, 0}, d);
  RECT cina = obdelnik(okno::kLabel12.kde, pocatek(okno::kLabel12.skupina, j, d), d);
  zmenTip(f, h, kTipVek, &vek, nullptr);
  zmenTip(f, h, kTipCina, &cina, nullptr);

  // The frame as it is now: the system has sized it for the window's DPI already.
  RECT ramec, klient;
  GetWindowRect(h, &ramec);
  GetClientRect(h, &klient);
  SetWindowPos(h, nullptr, 0, 0, okno::sirkaOkna(d) + (ramec.right - ramec.left) - klient.right,
               okno::vyskaOkna(d) + (ramec.bottom - ramec.top) - klient.bottom,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  for (HFONT s : stara) DeleteObject(s);
  InvalidateRect(h, nullptr, TRUE);
}

}  // namespace zorvilka::win
