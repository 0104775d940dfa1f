// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 to UTF-16 and back.
#include "win/text.h"

#include <windows.h>

namespace zorvilka::win {

// Both conversions call the Windows API twice, first without a buffer to learn the length, then to
// fill a string of exactly that size; textOkna reads UTF-16 and returns it through uzky.
std::wstring siroky(std::string_view utf8) {
  // The API rejects a length of 0, so empty input returns here.
  if (utf8.empty()) return {};
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring t(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), t.data(), n);
  return t;
}

std::string uzky(std::wstring_view utf16) {
  if (utf16.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                    nullptr, 0, nullptr, nullptr);
  std::string t(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), t.data(), n,
                      nullptr, nullptr);
  return t;
}

std::string textOkna(void* hwnd) {
  const auto h = static_cast<HWND>(hwnd);
  // One place more for the terminator, which the returned count leaves out: "abc" gets 4, then
  // shrinks to 3.
  std::wstring t(static_cast<std::size_t>(GetWindowTextLengthW(h)) + 1, L'\0');
  t.resize(static_cast<std::size_t>(GetWindowTextW(h, t.data(), static_cast<int>(t.size()))));
  return uzky(t);
}

}  // namespace zorvilka::win
