// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to UTF-16 and back, at the edge where the Windows API takes and gives texts.
#pragma once

#include <string>
#include <string_view>

namespace zorvilka::win {

std::wstring siroky(std::string_view utf8);
std::string uzky(std::wstring_view utf16);
// A window's whole text, as UTF-8.
std::string textOkna(void* hwnd);

}  // namespace zorvilka::win
