// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in Win32: the dialog procedure, its controls made in the design tables'
// order, the OK button, the credits and about boxes and the context menu. The other rooms:
// win/rozvrh.* (layout and fonts), win/kresleni.* (painting), win/klavesy.* (keys, clipboard).
#include "win/form1.h"

#include <commctrl.h>

#include <string>

#include "engine/rozsah.h"
#include "okno/rozvrzeni.h"
#include "vyklad/cteni.h"
#include "vyklad/jazyk.h"
#include "vyklad/katalog.h"
#include "vyklad/pole.h"
#include "vyklad/popis.h"
#include "win/hlaseni.h"
#include "win/id.h"
#include "win/klavesy.h"
#include "win/kresleni.h"
#include "win/rozvrh.h"
#include "win/text.h"
#include "win/zaznam.h"

namespace zorvilka::win {

namespace {

HWND vytvorPrvek(HWND rodic, const wchar_t* trida, std::string_view text, DWORD styl, int id,
                 DWORD rozsireny = 0) {
  return CreateWindowExW(rozsireny, trida, siroky(text).c_str(), WS_CHILD | WS_VISIBLE | styl, 0, 0,
                         0, 0, rodic, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                         reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(rodic, GWLP_HINSTANCE)),
                         nullptr);
}

// The controls in the design tables' order, which Tab and screen readers follow: each group
// before what lies in it (the date group: the OK button, then each field's label before the
// field), each result label after its group.
void vytvorPrvky(HWND h) {
  const Jazyk j = form(h)->jazyk;
  const auto polozky = [h, j] {
    vytvorPrvek(h, WC_BUTTONW, text(h, okno::Text::ok), BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP,
                kButton1);
    for (std::size_t i = 0; i < kPole.size(); ++i) {
      const okno::Pole& p = *kPole[i].pole;
      const Meze meze = okno::mezePole(kPole[i].cast, form(h)->dnesek.rok);
      const int n = static_cast<int>(i);
      vytvorPrvek(h, WC_STATICW, okno::text(p, j), SS_LEFT | SS_NOPREFIX, kPopisekPole + n);
      HWND pole =
          vytvorPrvek(h, WC_EDITW, std::to_string(p.vychozi),
                      WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, kSpinEdit + n, WS_EX_CLIENTEDGE);
      SetWindowSubclass(pole, filtrujZnaky, 0, 0);
      HWND sipky = vytvorPrvek(h, UPDOWN_CLASSW, "",
                               UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, kSipky + n);
      SendMessageW(sipky, UDM_SETRANGE32, meze.min, meze.max);
      SendMessageW(sipky, UDM_SETBUDDY, reinterpret_cast<WPARAM>(pole), 0);
      SendMessageW(sipky, UDM_SETPOS32, 0, p.vychozi);
    }
  };
  for (std::size_t i = 0; i < okno::kSkupiny.size(); ++i) {
    const okno::Skupina& s = *okno::kSkupiny[i];
    HWND g = vytvorPrvek(h, WC_BUTTONW, okno::titulek(s, j), BS_GROUPBOX,
                         kSkupina + static_cast<int>(i));
    SetWindowSubclass(g, kresliSkupinu, 0, 0);
    if (s.jmeno == okno::kGroupBox1.jmeno) polozky();
    for (std::size_t v = 0; v < okno::kVysledky.size(); ++v)
      if (okno::kVysledky[v]->skupina == s.jmeno)
        vytvorPrvek(h, WC_STATICW, okno::vychozi(*okno::kVysledky[v], j), SS_CENTER | SS_NOPREFIX,
                    kVysledek + static_cast<int>(v));
  }
  // The button's text is what screen readers call it; the line it shows is drawn.
  HWND l6 = vytvorPrvek(h, WC_BUTTONW, text(h, okno::Text::podekovaniJmeno),
                        BS_OWNERDRAW | WS_TABSTOP | WS_GROUP, kLabel6);
  SetWindowSubclass(l6, podekovani, 0, 0);
  HWND hlaseni = vytvorPrvek(h, WC_STATICW, "", SS_LEFT | SS_NOPREFIX, kHlaseni);
  ShowWindow(hlaseni, SW_HIDE);
}

void obnovDnes(HWND h) {
  // Taken afresh at each activation and each OK, so that a window left open past midnight goes
  // on with the right date.
  Form* f = form(h);
  f->dnesek = f->dnes();
  const Meze roky = okno::mezePole(okno::Cast::rok, f->dnesek.rok);
  SendMessageW(prvek(h, kSipky + 2), UDM_SETRANGE32, roky.min, roky.max);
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
  const std::string den = textOkna(prvek(h, kSpinEdit)), mesic = textOkna(prvek(h, kSpinEdit + 1)),
                    rok = textOkna(prvek(h, kSpinEdit + 2));
  const okno::Vyklad v =
      okno::cti({den, mesic, rok}, f->dnesek, f->jazyk, okno::kPravidlaOkna, okno::kObsahOkna);
  // Show what was read, so that the fields never disagree with the reading.
  ukazPrectene(h, 2, v.pole[2].precteno.hodnota);
  ukazPrectene(h, 1, v.pole[1].precteno.hodnota);
  ukazPrectene(h, 0, v.pole[0].precteno.hodnota);
  for (std::size_t i = 0; i < v.vysledky.size(); ++i)
    SetWindowTextW(prvek(h, kVysledek + static_cast<int>(i)), siroky(v.vysledky[i]).c_str());
  f->text = v.text;
  f->kopirovatSmi = true;
  f->oznameni = oznam(h, prvek(h, kHlaseni), siroky(v.ohlaseni));
}

void oProgramu(HWND h) {
  const std::wstring zprava = siroky(okno::nadpisOProgramu(ZORVILKA_VERSION, form(h)->jazyk) +
                                     "\n\n" + std::string(text(h, okno::Text::popisProgramu)) +
                                     "\n\n" + std::string(text(h, okno::Text::licence)));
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

constexpr DWORD kStyl = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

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
    case WM_CTLCOLORSTATIC:
      return reinterpret_cast<INT_PTR>(
          barvyTextu(reinterpret_cast<HDC>(w), reinterpret_cast<HWND>(l)));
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

Oznameni posledniOznameni(HWND h) {
  return form(h)->oznameni;
}

UINT dpiOkna(HWND h) {
  return form(h)->dpi;
}

}  // namespace zorvilka::win
