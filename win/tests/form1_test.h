// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the Windows window's tests share: a fresh window on a fixed today, driven through the
// program's own message loop and the keyboard, its results as shown, the reading they must
// show, and a text's width in a control's font.
#pragma once

#include <gtest/gtest.h>
// clang-format off
#include <windows.h>  // before the other Windows headers, which need it
#include <commctrl.h>
// clang-format on

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "engine/nastav.h"
#include "engine/stav.h"
#include "engine/vek.h"
#include "okno/rozvrzeni.h"
#include "vyklad/popis.h"
#include "win/form1.h"
#include "win/id.h"
#include "win/text.h"

namespace zorvilka::win::testy {

// Today as the window under test sees it; each test starts on 16.12.2026.
inline Datum gDnes{16, 12, 2026};
inline Datum dnesTestu() {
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
    otevri(Jazyk::cs);
  }

  void TearDown() override {
    pustCtrl();
    if (IsWindow(form_)) DestroyWindow(form_);
    pumpuj();
  }

  // A new window in `jazyk`, in place of the one open. Left hidden: under Wine without a window
  // manager, every window shown and destroyed costs seconds. The dialog manager and the focus
  // work the same.
  void otevri(Jazyk jazyk) {
    if (IsWindow(form_)) DestroyWindow(form_);
    form_ = vytvorForm1(GetModuleHandleW(nullptr), &dnesTestu, false, jazyk);
    ASSERT_NE(form_, nullptr);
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
  // OK pressed as the button's click tells the window.
  void stiskniOk() { SendMessageW(form_, WM_COMMAND, MAKEWPARAM(kButton1, BN_CLICKED), 0); }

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
  // How wide `t` is drawn in the font of the control `h`, through GDI.
  int sirka(HWND h, std::string_view t) const {
    HDC dc = GetDC(h);
    HGDIOBJ stare = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(h, WM_GETFONT, 0, 0)));
    const std::wstring s = siroky(t);
    SIZE rozmer{};
    GetTextExtentPoint32W(dc, s.c_str(), static_cast<int>(s.size()), &rozmer);
    SelectObject(dc, stare);
    ReleaseDC(h, dc);
    return rozmer.cx;
  }
  int sirkaKlienta(HWND h) const {
    RECT r;
    GetClientRect(h, &r);
    return r.right;
  }

  HWND form_ = nullptr;
};

}  // namespace zorvilka::win::testy
