// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in Win32: the birth-date fields, the OK button and the labels that show a
// reading, built from the design's tables (okno/rozvrzeni.h) at the window's DPI.
#pragma once

#include <windows.h>

#include "engine/datum.h"
#include "engine/jazyk.h"

namespace zorvilka::win {

// A function of a system DLL, looked up at run time: an import would keep the program from
// starting on a Windows without it.
template <typename F>
F funkce(HMODULE dll, const char* jmeno) {
  return reinterpret_cast<F>(reinterpret_cast<void (*)()>(GetProcAddress(dll, jmeno)));
}

// Today's local date; tests pass their own.
using Dnes = Datum (*)();
Datum dnesniDatum();

// How the last reading was announced to screen readers.
enum class Oznameni { zadne, uia, zivaOblast };

// Creates the main window (a modeless dialog, hidden until shown), placed on the screen, with
// every text in `jazyk`. `konciProgram`: closing it ends the message loop (PostQuitMessage).
HWND vytvorForm1(HINSTANCE instance, Dnes dnes, bool konciProgram, Jazyk jazyk = Jazyk::cs);

// The language of the window for Windows' UI language `jazykUi` (a LANGID, as
// GetUserDefaultUILanguage gives it): every language of ours for its own, Czech for any other,
// as the locale rule gives on Linux.
Jazyk jazykOkna(LANGID jazykUi);

// The keys the window takes before the dialog manager sees them: Ctrl+Q closes it, Ctrl+C
// copies the reading unless a field holds a selection of the user's. True when `msg` was used.
bool klavesaOkna(HWND form, const MSG& msg);

// What the window's tests look at.
Oznameni posledniOznameni(HWND form);
// The window's DPI as the layout last used it.
UINT dpiOkna(HWND form);
// Lays the window out anew at `dpi`, as on a move to another monitor.
void rozmisti(HWND form, UINT dpi);

}  // namespace zorvilka::win
