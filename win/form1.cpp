// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in Win32.
#include "win/form1.h"

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "engine/nastav.h"
#include "engine/rozsah.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/barvy.h"
#include "okno/jazyk.h"
#include "okno/katalog.h"
#include "okno/pole.h"
#include "okno/popis.h"
#include "okno/rozvrzeni.h"
#include "okno/umisteni.h"
#include "win/hlaseni.h"
#include "win/id.h"
#include "win/text.h"

namespace zorvilka::win {

namespace {

using okno::naPixely;

// The fields in the order of their identifiers (kSpinEdit + 0..2).
constexpr std::array<const okno::Pole*, 3> kPole{&okno::kDen, &okno::kMesic, &okno::kRok};
constexpr std::array<Meze, 3> kMezePoli{kDny, kMesice, Meze{kPrvniRok, kNejvyssiRok}};

// A group box's caption starts this far in (design units) and keeps this much room either side,
// so that "Šťastné číslo" fits its narrow box: Windows would start it about 8 px in.
constexpr int kOdsazeniPopisku = 2;
constexpr int kMezeraPopisku = 1;
// The arrows' width, and the room the text keeps from the field's edges (design units): a
// four-digit year shows whole in the design's 60-unit field.
constexpr int kSirkaSipek = 16;
constexpr int kOkrajPole = 1;

struct Form {
  Dnes dnes = nullptr;
  Jazyk jazyk = Jazyk::cs;  // of every text the window shows
  bool konciProgram = false;
  Datum dnesek;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  std::int32_t vek = 0;
  bool kopirovatSmi = false;  // a reading has been shown
  HWND vyberPole = nullptr;   // the field whose whole text the last reading selected
  wchar_t desetinna = L',';   // the user's decimal separator
  Oznameni oznameni = Oznameni::zadne;
  std::vector<HFONT> pisma;  // every font of the current layout
  HWND tipy = nullptr;
  HICON ikony[2] = {};
};

Form* form(HWND h) {
  return reinterpret_cast<Form*>(GetWindowLongPtrW(h, DWLP_USER));
}

// One of the window's own texts in the window's language.
std::string_view text(HWND h, okno::Text t) {
  return okno::text(t, form(h)->jazyk);
}

HWND prvek(HWND h, int id) {
  return GetDlgItem(h, id);
}

COLORREF barva(okno::Barva b) {
  return RGB(b.r, b.g, b.b);
}

okno::Barva barva(COLORREF c) {
  return {GetRValue(c), GetGValue(c), GetBValue(c)};
}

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

// A group box drawn with its caption where the design wants it: the frame as Windows draws it,
// the caption nearer the corner than Windows puts it. Its inside is left to what lies there.
LRESULT CALLBACK kresliSkupinu(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (zprava == WM_ERASEBKGND) return 1;
  if (zprava != WM_PAINT) return DefSubclassProc(h, zprava, w, l);
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(h, &ps);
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
  ramecek.top += tm.tmHeight / 2;
  DrawEdge(dc, &ramecek, EDGE_ETCHED, BF_RECT);
  const int x = naPixely(kOdsazeniPopisku, dpi);
  const int mezera = naPixely(kMezeraPopisku, dpi);
  RECT popisek{x, 0, std::min<LONG>(x + velikost.cx + 2 * mezera, r.right), tm.tmHeight};
  FillRect(dc, &popisek, GetSysColorBrush(COLOR_BTNFACE));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
  TextOutW(dc, x + mezera, 0, titulek.c_str(), static_cast<int>(titulek.size()));
  SelectObject(dc, stare);
  EndPaint(h, &ps);
  return 0;
}

// A date field lets through only what okno::povolenyZnak allows; control characters (Backspace,
// Ctrl+V and the like) pass.
LRESULT CALLBACK filtrujZnaky(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  if (zprava == WM_CHAR && w >= 0x20) {
    const Form* f = form(GetParent(h));
    if (!okno::povolenyZnak(static_cast<char32_t>(w), static_cast<char32_t>(f->desetinna))) {
      MessageBeep(MB_OK);
      return 0;
    }
  }
  return DefSubclassProc(h, zprava, w, l);
}

// The credits line: a button (Space and a left click press it) that Enter presses as well, with
// the hand cursor of a link.
LRESULT CALLBACK podekovani(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  switch (zprava) {
    case WM_GETDLGCODE: {
      const auto* m = reinterpret_cast<const MSG*>(l);
      if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
        return DefSubclassProc(h, zprava, w, l) | DLGC_WANTMESSAGE;
      break;
    }
    case WM_KEYDOWN:
      if (w == VK_RETURN) {
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(kLabel6, BN_CLICKED),
                     reinterpret_cast<LPARAM>(h));
        return 0;
      }
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
  }
  return DefSubclassProc(h, zprava, w, l);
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
    DrawTextW(d.hDC, t.c_str(), -1, &text, kJakRadek | DT_CALCRECT);
    const LONG posun = (d.rcItem.right - d.rcItem.left - (text.right - text.left)) / 2;
    OffsetRect(&text, posun, 0);
    text.bottom = d.rcItem.bottom;
    DrawFocusRect(d.hDC, &text);
  }
  SelectObject(d.hDC, stare);
}

HWND vytvorPrvek(HWND rodic, const wchar_t* trida, std::string_view text, DWORD styl, int id,
                 DWORD rozsireny = 0) {
  return CreateWindowExW(rozsireny, trida, siroky(text).c_str(), WS_CHILD | WS_VISIBLE | styl, 0, 0,
                         0, 0, rodic, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(rodic, GWLP_HINSTANCE)),
                         nullptr);
}

// The controls, in the order that Tab and screen readers follow: each group before what lies
// in it, each field's label before the field.
void vytvorPrvky(HWND h) {
  const Jazyk j = form(h)->jazyk;
  const auto skupina = [h, j](std::size_t i) {
    HWND g = vytvorPrvek(h, WC_BUTTONW, okno::titulek(*okno::kSkupiny[i], j), BS_GROUPBOX,
                         kSkupina + static_cast<int>(i));
    SetWindowSubclass(g, kresliSkupinu, 0, 0);
  };
  const auto vysledek = [h, j](std::size_t i) {
    vytvorPrvek(h, WC_STATICW, okno::vychozi(*okno::kVysledky[i], j), SS_CENTER | SS_NOPREFIX,
                kVysledek + static_cast<int>(i));
  };
  skupina(0);
  vytvorPrvek(h, WC_BUTTONW, text(h, okno::Text::ok), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
              kButton1);
  for (std::size_t i = 0; i < kPole.size(); ++i) {
    const okno::Pole& p = *kPole[i];
    const int n = static_cast<int>(i);
    vytvorPrvek(h, WC_STATICW, okno::text(p, j), SS_LEFT | SS_NOPREFIX, kPopisekPole + n);
    HWND pole =
        vytvorPrvek(h, WC_EDITW, std::to_string(p.vychozi), WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL,
                    kSpinEdit + n, WS_EX_CLIENTEDGE);
    SetWindowSubclass(pole, filtrujZnaky, 0, 0);
    HWND sipky = vytvorPrvek(h, UPDOWN_CLASSW, "",
                             UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, kSipky + n);
    SendMessageW(sipky, UDM_SETRANGE32, kMezePoli[i].min, kMezePoli[i].max);
    SendMessageW(sipky, UDM_SETBUDDY, reinterpret_cast<WPARAM>(pole), 0);
    SendMessageW(sipky, UDM_SETPOS32, 0, p.vychozi);
  }
  // Then the result groups, each result label after its group.
  skupina(1);
  vysledek(0);
  skupina(2);
  vysledek(1);
  skupina(3);
  for (std::size_t i = 4; i < 8; ++i) {
    skupina(i);
    vysledek(i - 2);
  }
  skupina(8);
  vysledek(6);
  vysledek(7);
  // The button's text is what screen readers call it; the line it shows is drawn.
  HWND l6 = vytvorPrvek(h, WC_BUTTONW, text(h, okno::Text::podekovaniJmeno),
                        BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, kLabel6);
  SetWindowSubclass(l6, podekovani, 0, 0);
  HWND hlaseni = vytvorPrvek(h, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, kHlaseni);
  ShowWindow(hlaseni, SW_HIDE);
}

// A tip over a rectangle of the window (`id` a number), or over a whole control (`id` its
// handle, with TTF_IDISHWND).
void pridejTip(Form* f, HWND h, UINT_PTR id, std::string_view text, UINT jak = 0) {
  const std::wstring t = siroky(text);
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.uFlags = TTF_SUBCLASS | jak;
  ti.hwnd = h;
  ti.uId = id;
  ti.lpszText = const_cast<wchar_t*>(t.c_str());
  SendMessageW(f->tipy, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
}

void zmenTip(Form* f, HWND h, UINT_PTR id, const RECT* kde, const std::string* text) {
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  ti.hwnd = h;
  ti.uId = id;
  std::wstring t;
  if (kde) {
    ti.rect = *kde;
    SendMessageW(f->tipy, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&ti));
  }
  if (text) {
    t = siroky(*text);
    ti.lpszText = t.data();
    SendMessageW(f->tipy, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

constexpr UINT_PTR kTipVek = 1, kTipCina = 2;

void obnovDnes(HWND h) {
  // Taken afresh at each activation and each OK, so that a window left open past midnight goes
  // on with the right date.
  Form* f = form(h);
  f->dnesek = f->dnes();
  SendMessageW(prvek(h, kSipky + 2), UDM_SETRANGE32, kPrvniRok, posledniRok(f->dnesek.rok));
  const std::string tip = okno::dnesJe(f->dnesek, f->jazyk);
  zmenTip(f, h, kTipVek, nullptr, &tip);
}

void ukazPrectene(HWND h, int i, std::int32_t hodnota) {
  HWND pole = prvek(h, kSpinEdit + i);
  SendMessageW(prvek(h, kSipky + i), UDM_SETPOS32, 0, hodnota);
  SetWindowTextW(pole, std::to_wstring(hodnota).c_str());
  // In the field with the focus, selected as after Enter so that typing replaces it.
  if (GetFocus() == pole) {
    SendMessageW(pole, EM_SETSEL, 0, -1);
    form(h)->vyberPole = pole;
  }
}

void button1Click(HWND h) {
  Form* f = form(h);
  obnovDnes(h);
  f->vyberPole = nullptr;
  std::array<std::int32_t, 3> hodnoty{};
  for (int i = 2; i >= 0; --i) {
    const Meze meze = i == 2 ? mezeRoku(f->dnesek.rok) : kMezePoli[static_cast<std::size_t>(i)];
    hodnoty[static_cast<std::size_t>(i)] =
        okno::ctiPole(textOkna(prvek(h, kSpinEdit + i)), meze).hodnota;
  }
  // Show what was read, so that the fields never disagree with the reading.
  for (int i = 2; i >= 0; --i) ukazPrectene(h, i, hodnoty[static_cast<std::size_t>(i)]);
  const auto [den, mesic, rok] = hodnoty;
  nastav(den, mesic, rok);
  f->vek = zorvilka::vek(den, mesic, rok, f->dnesek);
  for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
    SetWindowTextW(prvek(h, kVysledek + static_cast<int>(i)),
                   siroky(okno::hodnota(okno::kVysledky[i]->co, stav, f->vek, f->jazyk)).c_str());
  // The state's scratch text holds the last number shown, as when each was turned into text.
  stav.textcislo = std::to_string(stav.rokzivota);
  f->kopirovatSmi = true;
  f->oznameni = oznam(h, prvek(h, kHlaseni), siroky(ohlaseni(stav, f->vek, f->jazyk)));
}

void kopiruj(HWND h) {
  const Form* f = form(h);
  if (!f->kopirovatSmi) return;
  // Windows' text ends its lines with CR LF.
  std::wstring t;
  for (wchar_t c : siroky(jakoText(stav, f->vek, f->jazyk))) {
    if (c == L'\n') t += L'\r';
    t += c;
  }
  if (!OpenClipboard(h)) return;
  EmptyClipboard();
  if (HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(wchar_t))) {
    std::memcpy(GlobalLock(g), t.c_str(), (t.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(g);
    if (!SetClipboardData(CF_UNICODETEXT, g)) GlobalFree(g);
  }
  CloseClipboard();
}

// Whether the field `h` holds a selection that the user made, which Ctrl+C copies as usual.
bool vyberUzivatele(HWND okno, HWND h) {
  wchar_t trida[16] = {};
  GetClassNameW(h, trida, 16);
  if (_wcsicmp(trida, WC_EDITW) != 0) return false;
  DWORD od = 0, po = 0;
  SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&po));
  if (od == po) return false;
  const bool celyPoCteni = od == 0 && po == static_cast<DWORD>(GetWindowTextLengthW(h));
  return !(h == form(okno)->vyberPole && celyPoCteni);
}

void oProgramu(HWND h) {
  const std::wstring zprava = siroky(okno::nadpisOProgramu(ZORVILKA_VERSION) + "\n\n" +
                                     std::string(text(h, okno::Text::popisProgramu)) + "\n\n" +
                                     std::string(text(h, okno::Text::licence)));
  const std::wstring titulek = siroky(text(h, okno::Text::oProgramuTitulek));
  MSGBOXPARAMSW p{};
  p.cbSize = sizeof p;
  p.hwndOwner = h;
  p.hInstance = GetModuleHandleW(nullptr);
  p.lpszText = zprava.c_str();
  p.lpszCaption = titulek.c_str();
  const bool ikona = FindResourceW(p.hInstance, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(3 + 11));
  p.dwStyle = MB_OK | (ikona ? MB_USERICON : MB_ICONINFORMATION);
  p.lpszIcon = MAKEINTRESOURCEW(1);
  MessageBoxIndirectW(&p);
}

void label6Click(HWND h) {
  const std::wstring text =
      siroky(std::string(zorvilka::win::text(h, okno::Text::podekovani)) + '\n' +
             std::string(zorvilka::win::text(h, okno::Text::spoluprace)));
  MessageBoxW(h, text.c_str(), siroky(zorvilka::win::text(h, okno::Text::titulek)).c_str(),
              MB_OK | MB_ICONINFORMATION);
}

void kontextoveMenu(HWND h, LPARAM l) {
  POINT p{static_cast<short>(LOWORD(l)), static_cast<short>(HIWORD(l))};
  if (l == -1) {  // from the keyboard: at the focused control
    RECT r;
    GetWindowRect(GetFocus() ? GetFocus() : h, &r);
    p = {r.left, r.bottom};
  }
  HMENU menu = CreatePopupMenu();
  const std::wstring kopirovat = siroky(text(h, okno::Text::kopirovat)) + L"\tCtrl+C";
  AppendMenuW(menu, MF_STRING | (form(h)->kopirovatSmi ? 0u : MF_GRAYED), kKopirovat,
              kopirovat.c_str());
  AppendMenuW(menu, MF_STRING, kOProgramu, siroky(text(h, okno::Text::oProgramu)).c_str());
  TrackPopupMenuEx(menu, TPM_RIGHTBUTTON, p.x, p.y, h, nullptr);
  DestroyMenu(menu);
}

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

constexpr DWORD kStyl = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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

INT_PTR CALLBACK dialog(HWND h, UINT zprava, WPARAM w, LPARAM l) {
  switch (zprava) {
    case WM_INITDIALOG: {
      SetWindowLongPtrW(h, DWLP_USER, l);
      // The dialog manager would scale the controls too on a DPI change; rozmisti does.
      using Chovani = BOOL(WINAPI*)(HWND, int, int);
      if (auto nastavChovani =
              funkce<Chovani>(GetModuleHandleW(L"user32.dll"), "SetDialogDpiChangeBehavior"))
        nastavChovani(h, 7, 7);  // DDC_DISABLE_ALL
      SetWindowTextW(h, siroky(text(h, okno::Text::titulek)).c_str());
      Form* f = form(h);
      wchar_t desetinna[4] = {};
      if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, desetinna, 4) > 0)
        f->desetinna = desetinna[0];
      vytvorPrvky(h);
      f->tipy = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                                WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, 0, 0, 0, 0, h, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
      pridejTip(f, h, kTipVek, okno::dnesJe(f->dnes(), f->jazyk));
      pridejTip(f, h, kTipCina, okno::popisek(okno::Popisek::cinskyHoroskop, f->jazyk));
      // What the credits line does; screen readers take a control's tip as its description.
      pridejTip(f, h, reinterpret_cast<UINT_PTR>(prvek(h, kLabel6)),
                text(h, okno::Text::podekovaniPopis), TTF_IDISHWND);
      const UINT dpi = GetDpiForWindow(h);
      rozmisti(h, dpi);
      nastavIkony(h, dpi);
      umisti(h);
      obnovDnes(h);
      SetFocus(prvek(h, kButton1));
      return FALSE;  // the focus is set
    }
    case WM_ACTIVATE:
      if (LOWORD(w) != WA_INACTIVE) obnovDnes(h);
      return FALSE;
    case WM_DPICHANGED: {
      const auto* navrh = reinterpret_cast<const RECT*>(l);
      rozmisti(h, HIWORD(w));
      nastavIkony(h, HIWORD(w));
      SetWindowPos(h, nullptr, navrh->left, navrh->top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      return TRUE;
    }
    case WM_COMMAND:
      switch (LOWORD(w)) {
        case kButton1:
          button1Click(h);
          return TRUE;
        case IDCANCEL:  // Escape: this window closes only by its close button or Ctrl+Q
          return TRUE;
        case kLabel6:
          if (HIWORD(w) == BN_CLICKED) label6Click(h);
          return TRUE;
        case kKopirovat:
          kopiruj(h);
          return TRUE;
        case kOProgramu:
          oProgramu(h);
          return TRUE;
        default:
          if (HIWORD(w) == EN_CHANGE && reinterpret_cast<HWND>(l) == form(h)->vyberPole)
            form(h)->vyberPole = nullptr;
          return FALSE;
      }
    case WM_CONTEXTMENU:
      kontextoveMenu(h, l);
      return TRUE;
    case WM_DRAWITEM:
      if (w != kLabel6) return FALSE;
      kresliPodekovani(*reinterpret_cast<const DRAWITEMSTRUCT*>(l));
      return TRUE;
    case WM_CTLCOLORSTATIC: {
      const auto dc = reinterpret_cast<HDC>(w);
      const int id = GetDlgCtrlID(reinterpret_cast<HWND>(l));
      SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
      SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
      if (id >= kVysledek && id < kVysledek + static_cast<int>(okno::kVysledky.size()))
        SetTextColor(dc, barva(okno::barvaNaOkne(okno::kVysledky[id - kVysledek]->barva,
                                                 barva(GetSysColor(COLOR_BTNFACE)),
                                                 barva(GetSysColor(COLOR_WINDOWTEXT)))));
      return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_BTNFACE));
    }
    case WM_CLOSE:
      DestroyWindow(h);
      return TRUE;
    case WM_DESTROY: {
      Form* f = form(h);
      if (f->konciProgram) PostQuitMessage(0);
      return FALSE;
    }
    case WM_NCDESTROY: {
      Form* f = form(h);
      for (HFONT p : f->pisma) DeleteObject(p);
      for (HICON i : f->ikony)
        if (i) DestroyIcon(i);
      delete f;
      SetWindowLongPtrW(h, DWLP_USER, 0);
      return FALSE;
    }
  }
  return FALSE;
}

}  // namespace

Datum dnesniDatum() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return {t.wDay, t.wMonth, t.wYear};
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
    const int n = static_cast<int>(i);
    HWND popisek = prvek(h, kPopisekPole + n), pole = prvek(h, kSpinEdit + n);
    // GDI's hinting makes the Czech captions a pixel wider than Qt draws them, which fills the
    // design's labels exactly: here every language's reaches to its field's right edge.
    presun(popisek, obdelnik(okno::popisekAzKPoli(*kPole[i]), p1, d));
    nastavPismo(popisek, okna);
    // The field and its arrows share the design's rectangle.
    RECT r = obdelnik(kPole[i]->kde, p1, d);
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
    // Scaled down, a label can round to a pixel less than its font needs.
    r.bottom = std::max<LONG>(r.bottom, r.top + vyskaPisma(l, p));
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

HWND vytvorForm1(HINSTANCE instance, Dnes dnes, bool konciProgram, Jazyk jazyk) {
  // An empty dialog: its controls are made at the window's DPI in WM_INITDIALOG. A real dialog,
  // so that the dialog manager keeps the OK button the default whatever has the focus.
  struct alignas(4) Sablona {
    DLGTEMPLATE t;
    WORD menu = 0, trida = 0, titulek = 0;
  } sablona{};
  sablona.t.style = kStyl;
  sablona.t.dwExtendedStyle = WS_EX_DLGMODALFRAME;
  auto* f = new Form;
  f->dnes = dnes;
  f->konciProgram = konciProgram;
  f->jazyk = jazyk;
  f->dnesek = dnes();
  HWND h = CreateDialogIndirectParamW(instance, &sablona.t, nullptr, dialog,
                                      reinterpret_cast<LPARAM>(f));
  if (!h) delete f;
  return h;
}

Jazyk jazykOkna(LANGID jazykUi) {
  wchar_t nazev[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(jazykUi, SORT_DEFAULT), nazev, LOCALE_NAME_MAX_LENGTH, 0) <= 0)
    return Jazyk::cs;
  return okno::jazykLokalu(uzky(nazev)).value_or(Jazyk::cs);
}

bool klavesaOkna(HWND h, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || (msg.hwnd != h && !IsChild(h, msg.hwnd))) return false;
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
    return false;
  if (msg.wParam == 'Q') {
    PostMessageW(h, WM_CLOSE, 0, 0);
    return true;
  }
  if (msg.wParam == 'C' && form(h)->kopirovatSmi && !vyberUzivatele(h, msg.hwnd)) {
    kopiruj(h);
    return true;
  }
  return false;
}

Oznameni posledniOznameni(HWND h) {
  return form(h)->oznameni;
}

UINT dpiOkna(HWND h) {
  return form(h)->dpi;
}

}  // namespace zorvilka::win
