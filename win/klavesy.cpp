// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and the clipboard.
#include "win/klavesy.h"

#include <commctrl.h>

#include <cstring>
#include <string>

#include "vyklad/pole.h"
#include "win/form1.h"
#include "win/id.h"
#include "win/text.h"
#include "win/zaznam.h"

namespace zorvilka::win {

namespace {

// Whether the field `h` holds a selection that the user made, which Ctrl+C copies as usual.
bool vyberUzivatele(HWND okno, HWND h) {
  wchar_t trida[16] = {};
  GetClassNameW(h, trida, 16);
  if (_wcsicmp(trida, WC_EDITW) != 0) return false;
  DWORD od = 0, po = 0;
  SendMessageW(h, EM_GETSEL, reinterpret_cast<WPARAM>(&od), reinterpret_cast<LPARAM>(&po));
  if (od == po) return false;
  const bool celyPoCteni = od == 0 && po == static_cast<DWORD>(GetWindowTextLengthW(h));
  return !(h == form(okno)->vyberPole && celyPoCteni);
}

// Whether the clipboard's text is one that the field would let be typed; true when it holds no
// text, which the field then does not take.
bool smiVlozit(HWND h, wchar_t desetinna) {
  if (!OpenClipboard(h)) return true;
  bool smi = true;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* t = static_cast<const char16_t*>(GlobalLock(data))) {
      smi = okno::povolenyText(t, static_cast<char32_t>(desetinna));
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return smi;
}

}  // namespace

LRESULT CALLBACK filtrujZnaky(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  // Control characters (Backspace, Ctrl+V and the like) pass as typed; Ctrl+V, Shift+Insert and
  // the context menu's Paste all come as WM_PASTE.
  const Form* f = form(GetParent(h));
  const bool odmitnuto =
      (zprava == WM_CHAR && w >= 0x20 &&
       !okno::povolenyZnak(static_cast<char32_t>(w), static_cast<char32_t>(f->desetinna))) ||
      (zprava == WM_PASTE && !smiVlozit(h, f->desetinna));
  if (odmitnuto) {
    MessageBeep(MB_OK);
    return 0;
  }
  return DefSubclassProc(h, zprava, w, l);
}

LRESULT CALLBACK podekovani(HWND h, UINT zprava, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
  switch (zprava) {
    case WM_GETDLGCODE: {
      const auto* m = reinterpret_cast<const MSG*>(l);
      if (m && m->message == WM_KEYDOWN && m->wParam == VK_RETURN)
        return DefSubclassProc(h, zprava, w, l) | DLGC_WANTMESSAGE;
      break;
    }
    case WM_KEYDOWN:
      if (w == VK_RETURN) {
        SendMessageW(GetParent(h), WM_COMMAND, MAKEWPARAM(kLabel6, BN_CLICKED),
                     reinterpret_cast<LPARAM>(h));
        return 0;
      }
      break;
    case WM_SETCURSOR:
      SetCursor(LoadCursorW(nullptr, IDC_HAND));
      return TRUE;
  }
  return DefSubclassProc(h, zprava, w, l);
}

void kopiruj(HWND h) {
  const Form* f = form(h);
  if (!f->kopirovatSmi) return;
  // Windows' text ends its lines with CR LF.
  std::wstring t;
  for (wchar_t c : siroky(f->text)) {
    if (c == L'\n') t += L'\r';
    t += c;
  }
  if (!OpenClipboard(h)) return;
  EmptyClipboard();
  if (HGLOBAL g = GlobalAlloc(GMEM_MOVEABLE, (t.size() + 1) * sizeof(wchar_t))) {
    std::memcpy(GlobalLock(g), t.c_str(), (t.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(g);
    if (!SetClipboardData(CF_UNICODETEXT, g)) GlobalFree(g);
  }
  CloseClipboard();
}

bool klavesaOkna(HWND h, const MSG& msg) {
  if (msg.message != WM_KEYDOWN || (msg.hwnd != h && !IsChild(h, msg.hwnd))) return false;
  if (GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
    return false;
  if (msg.wParam == 'Q') {
    PostMessageW(h, WM_CLOSE, 0, 0);
    return true;
  }
  if (msg.wParam == 'C' && form(h)->kopirovatSmi && !vyberUzivatele(h, msg.hwnd)) {
    kopiruj(h);
    return true;
  }
  return false;
}

}  // namespace zorvilka::win
