// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up on Windows: the engine's state, the common controls, the main window, the message
// loop.
// clang-format off
#include <windows.h>  // before the other Windows headers, which need it
#include <commctrl.h>
// clang-format on

#include "engine/stav.h"
#include "win/form1.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int zobrazeni) {
  const INITCOMMONCONTROLSEX ovladaci{sizeof(INITCOMMONCONTROLSEX),
                                      ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_TAB_CLASSES};
  InitCommonControlsEx(&ovladaci);
  zorvilka::inicializuj();
  // In the user's language of Windows' menus and dialogs.
  HWND form = zorvilka::win::vytvorForm1(instance, &zorvilka::win::dnesniDatum, true,
                                         zorvilka::win::jazykOkna(GetUserDefaultUILanguage()));
  if (!form) return 1;
  ShowWindow(form, zobrazeni);
  MSG msg;
  // The dialog manager does Tab, Enter (the OK button) and the arrows.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (zorvilka::win::klavesaOkna(form, msg) || IsDialogMessageW(form, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  zorvilka::uvolni();
  return static_cast<int>(msg.wParam);
}
