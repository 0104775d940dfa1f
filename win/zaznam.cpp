// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's tips.
#include "win/zaznam.h"

#include <commctrl.h>

#include "win/text.h"

namespace zorvilka::win {

// Adds and changes tips by messages to the tooltip control in f->tipy, which finds a tip by its h
// and id together, so zmenTip needs the same pair that pridejTip registered.
void pridejTip(Form* f, HWND h, UINT_PTR id, std::string_view text, UINT jak) {
  const std::wstring t = siroky(text);
  TTTOOLINFOW ti{};
  ti.cbSize = sizeof ti;
  // TTF_SUBCLASS makes the control watch the mouse messages itself, so none need relaying.
  ti.uFlags = TTF_SUBCLASS | jak;
  ti.hwnd = h;
  ti.uId = id;
  ti.lpszText = const_cast<wchar_t*>(t.c_str());
  // ti.rect is still zero, so a rectangle tip covers nothing until zmenTip sets one.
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

}  // namespace zorvilka::win
