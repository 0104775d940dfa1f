// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's rooms share: the window's own record, its controls by identifier, the date
// fields in the order of their identifiers, and its tips.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/datum.h"
#include "engine/jazyk.h"
#include "okno/rozvrzeni.h"
#include "vyklad/katalog.h"
#include "vyklad/pole.h"
#include "win/form1.h"

namespace zorvilka::win {

struct Form {
  Dnes dnes = nullptr;
  Jazyk jazyk = Jazyk::cs;  // of every text the window shows
  bool konciProgram = false;
  Datum dnesek;
  UINT dpi = USER_DEFAULT_SCREEN_DPI;
  bool kopirovatSmi = false;  // a reading has been shown
  std::string text;           // the reading shown, as Copy takes it
  HWND vyberPole = nullptr;   // the field whose whole text the last reading selected
  wchar_t desetinna = L',';   // the user's decimal separator
  Oznameni oznameni = Oznameni::zadne;
  std::vector<HFONT> pisma;  // every font of the current layout
  HWND tipy = nullptr;
  HICON ikony[2] = {};
};

inline Form* form(HWND h) {
  return reinterpret_cast<Form*>(GetWindowLongPtrW(h, DWLP_USER));
}

// One of the window's own texts in the window's language.
inline std::string_view text(HWND h, okno::Text t) {
  return okno::text(t, form(h)->jazyk);
}

inline HWND prvek(HWND h, int id) {
  return GetDlgItem(h, id);
}

// The fields in the order of their identifiers (kSpinEdit + 0..2), each with its part of a date.
struct PoleOkna {
  const okno::Pole* pole;
  okno::Cast cast;
};
inline constexpr std::array<PoleOkna, 3> kPole{{
    {&okno::kDen, okno::Cast::den},
    {&okno::kMesic, okno::Cast::mesic},
    {&okno::kRok, okno::Cast::rok},
}};

// The window's tips: the age group's (today's date) and the Chinese sign's.
inline constexpr UINT_PTR kTipVek = 1, kTipCina = 2;
// A tip over a rectangle of the window (`id` a number), or over a whole control (`id` its
// handle, with TTF_IDISHWND).
void pridejTip(Form* f, HWND h, UINT_PTR id, std::string_view text, UINT jak = 0);
// Moves a tip to `kde` and gives it `text`, each where given.
void zmenTip(Form* f, HWND h, UINT_PTR id, const RECT* kde, const std::string* text);

}  // namespace zorvilka::win
