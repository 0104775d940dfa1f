// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// What the window paints itself: the group boxes' captions where the design puts them, the
// credits line, and the colours of the static texts (each result in its own).
#pragma once

#include <windows.h>
// clang-format off
#include <commctrl.h>  // after windows.h, which it needs
// clang-format on

namespace zorvilka::win {

// A group box's subclass procedure: the frame as Windows draws it, the caption set into it
// nearer the corner than Windows puts it.
LRESULT CALLBACK kresliSkupinu(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR);
// The credits line (an owner-drawn button): its text centred, the focus rectangle around it.
void kresliPodekovani(const DRAWITEMSTRUCT& d);
// WM_CTLCOLORSTATIC: a static text's colours on `dc`; the brush of its background.
HBRUSH barvyTextu(HDC dc, HWND prvek);

}  // namespace zorvilka::win
