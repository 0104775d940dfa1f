// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's layout and fonts: every control placed from the design's tables at the window's
// DPI, the design's typefaces, the icons of that DPI and the window's place on the screen.
#pragma once

#include <windows.h>

namespace zorvilka::win {

// The window's icons at `dpi`.
void nastavIkony(HWND h, UINT dpi);
// Places the window at its design corner where it fits its monitor's work area.
void umisti(HWND h);

// rozmisti (win/form1.h) lays every control out.

}  // namespace zorvilka::win
