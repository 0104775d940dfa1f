// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the clipboard: what a date field lets in, typed or pasted; the credits line's
// keys; copying the reading. (klavesaOkna, in win/form1.h, takes the window's own keys.)
#pragma once

#include <windows.h>

namespace zorvilka::win {

// A date field's subclass procedure: it lets in, typed or pasted, only what the field rule lets
// be typed (okno::povolenyZnak, okno::povolenyText).
LRESULT CALLBACK filtrujZnaky(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR);
// The credits line's subclass procedure: a button (Space and a left click press it) that Enter
// presses as well, with the hand cursor of a link.
LRESULT CALLBACK podekovani(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR);
// Puts the reading shown on the clipboard, once there is one.
void kopiruj(HWND form);

}  // namespace zorvilka::win
