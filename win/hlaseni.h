// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Tells screen readers a new reading, whatever has the focus.
#pragma once

#include <windows.h>

#include <string_view>

#include "win/form1.h"

namespace zorvilka::win {

// Puts `text` into the unseen label `hlaseni` and announces it: through UI Automation's
// notification event where the system has it (Windows 10 1709 and later), else as a change of
// that label as a live region.
Oznameni oznam(HWND okno, HWND hlaseni, std::wstring_view text);

}  // namespace zorvilka::win
