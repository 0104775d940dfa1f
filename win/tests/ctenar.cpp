// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Reads a running Zorvilka window through the Windows API, as assistive tools do, and prints
// what it finds as one JSON object (UTF-8) for the end-to-end test; reads a shortcut, and runs
// a command line as it is written, for the installer's tests.
// Usage: ctenar cekej | texty | schranka | okenko | popredi | konec | zastupce LNK | spust PRIKAZ
//   cekej     waits (10 s at most) until the main window is shown
//   texty     the fields, the results, the announcement, the focused control's name and the
//             window's place on the screen ("x y width height")
//   schranka  the clipboard's text
//   okenko    the message box the window shows (its caption and text), if any
//   popredi   the foreground window, any program's: its caption, the text of the control that
//             has the keyboard focus in it, and its last static text, a message box's message
//             (exit status 1 when no window is foreground)
//   konec     exit status 0 when no Zorvilka window is left
//   zastupce  the shortcut LNK's target, as IShellLinkW::GetPath gives it ("cesta") and as the
//             path of its item ID list ("seznam"); exit status 1 when it cannot be read
//   spust     runs PRIKAZ, one command line, as CreateProcessW takes it (no shell, no quoting
//             added), waits for it and exits with its exit status (255 when it did not start)
#include <shlobj.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "okno/rozvrzeni.h"
#include "vyklad/popis.h"
#include "win/id.h"
#include "win/text.h"

namespace {

using namespace zorvilka;

// A control's text: WM_GETTEXT, which reaches another program's edit fields, whose texts
// GetWindowTextW does not see.
std::string textOkna(HWND h) {
  std::wstring t(static_cast<std::size_t>(SendMessageW(h, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
  t.resize(static_cast<std::size_t>(
      SendMessageW(h, WM_GETTEXT, t.size(), reinterpret_cast<LPARAM>(t.data()))));
  return win::uzky(t);
}

// The main window: a dialog with the program's caption, owned by no window, with an OK button.
HWND hlavni() {
  const std::wstring titulek = win::siroky(okno::cesky(okno::Text::titulek));
  HWND h = nullptr;
  while ((h = FindWindowExW(nullptr, h, L"#32770", titulek.c_str())))
    if (!GetWindow(h, GW_OWNER) && GetDlgItem(h, win::kButton1)) return h;
  return nullptr;
}

// A message box that the main window owns.
HWND okenko(HWND form) {
  HWND h = nullptr;
  while ((h = FindWindowExW(nullptr, h, L"#32770", nullptr)))
    if (GetWindow(h, GW_OWNER) == form && IsWindowVisible(h)) return h;
  return nullptr;
}

void vypis(std::string_view t) {
  DWORD n = 0;
  WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), t.data(), static_cast<DWORD>(t.size()), &n, nullptr);
}

struct Objekt {
  std::string json = "{";
  void pridej(std::string_view klic, std::string_view hodnota) {
    if (json.size() > 1) json += ',';
    pripojJsonRetezec(json, klic);
    json += ':';
    pripojJsonRetezec(json, hodnota);
  }
  void vypis() {
    json += "}\n";
    ::vypis(json);
  }
};

constexpr std::string_view kPole[] = {okno::kDen.jmeno, okno::kMesic.jmeno, okno::kRok.jmeno};

std::string jmenoPrvku(HWND form, HWND h) {
  if (!h) return "";
  const int id = GetDlgCtrlID(h);
  if (GetParent(h) != form) return "";
  if (id == win::kButton1) return "Button1";
  if (id == win::kLabel6) return "Label6";
  if (id >= win::kSpinEdit && id < win::kSpinEdit + 3)
    return std::string(kPole[id - win::kSpinEdit]);
  return std::to_string(id);
}

int texty(HWND form) {
  Objekt o;
  for (int i = 0; i < 3; ++i) o.pridej(kPole[i], textOkna(GetDlgItem(form, win::kSpinEdit + i)));
  for (std::size_t i = 0; i < okno::kVysledky.size(); ++i)
    o.pridej(okno::kVysledky[i]->jmeno,
             textOkna(GetDlgItem(form, win::kVysledek + static_cast<int>(i))));
  o.pridej("Hlaseni", textOkna(GetDlgItem(form, win::kHlaseni)));
  GUITHREADINFO vlakno{};
  vlakno.cbSize = sizeof vlakno;
  GetGUIThreadInfo(GetWindowThreadProcessId(form, nullptr), &vlakno);
  o.pridej("fokus", jmenoPrvku(form, vlakno.hwndFocus));
  o.pridej("aktivni", vlakno.hwndActive == form ? "ano" : "ne");
  RECT r;
  GetWindowRect(form, &r);
  o.pridej("okno", std::to_string(r.left) + ' ' + std::to_string(r.top) + ' ' +
                       std::to_string(r.right - r.left) + ' ' + std::to_string(r.bottom - r.top));
  o.vypis();
  return 0;
}

int schranka() {
  if (!OpenClipboard(nullptr)) return 1;
  std::string t;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    t = win::uzky(static_cast<const wchar_t*>(GlobalLock(data)));
    GlobalUnlock(data);
  }
  CloseClipboard();
  Objekt o;
  o.pridej("text", t);
  o.vypis();
  return 0;
}

// A message box's text: its last static control with a text.
std::string textZpravy(HWND h) {
  std::string text;
  for (HWND c = GetWindow(h, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    wchar_t trida[16] = {};
    GetClassNameW(c, trida, 16);
    if (_wcsicmp(trida, L"Static") == 0 && !textOkna(c).empty()) text = textOkna(c);
  }
  return text;
}

int vypisOkenko(HWND form) {
  HWND h = okenko(form);
  if (!h) return 1;
  Objekt o;
  o.pridej("titulek", textOkna(h));
  o.pridej("text", textZpravy(h));
  o.vypis();
  return 0;
}

int popredi() {
  HWND h = GetForegroundWindow();
  if (!h) return 1;
  GUITHREADINFO vlakno{};
  vlakno.cbSize = sizeof vlakno;
  GetGUIThreadInfo(GetWindowThreadProcessId(h, nullptr), &vlakno);
  Objekt o;
  o.pridej("titulek", textOkna(h));
  o.pridej("fokus", vlakno.hwndFocus ? textOkna(vlakno.hwndFocus) : "");
  o.pridej("text", textZpravy(h));
  o.vypis();
  return 0;
}

// The shortcut's target both ways: Wine's GetPath gives the path written in the file's link
// information, in the ANSI code page (a character outside it comes back as "?"); the item ID
// list keeps each name in UTF-16.
int zastupce(const wchar_t* soubor) {
  if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
  int status = 1;
  IShellLinkW* odkaz = nullptr;
  IPersistFile* pf = nullptr;
  if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                 reinterpret_cast<void**>(&odkaz))) &&
      SUCCEEDED(odkaz->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pf))) &&
      SUCCEEDED(pf->Load(soubor, STGM_READ))) {
    wchar_t cesta[MAX_PATH] = {};
    wchar_t seznam[MAX_PATH] = {};
    odkaz->GetPath(cesta, MAX_PATH, nullptr, 0);
    PIDLIST_ABSOLUTE id = nullptr;
    if (SUCCEEDED(odkaz->GetIDList(&id)) && id) {
      SHGetPathFromIDListW(id, seznam);
      CoTaskMemFree(id);
    }
    Objekt o;
    o.pridej("cesta", win::uzky(cesta));
    o.pridej("seznam", win::uzky(seznam));
    o.vypis();
    status = 0;
  }
  if (pf) pf->Release();
  if (odkaz) odkaz->Release();
  CoUninitialize();
  return status;
}

int spust(const wchar_t* prikaz) {
  std::wstring radek(prikaz);
  STARTUPINFOW si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  if (!CreateProcessW(nullptr, radek.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si,
                      &pi))
    return 255;
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD status = 255;
  GetExitCodeProcess(pi.hProcess, &status);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  return static_cast<int>(status);
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
  const std::wstring_view prikaz = argc > 1 ? argv[1] : L"";
  if (prikaz == L"cekej") {
    for (int i = 0; i < 200; ++i) {
      if (HWND h = hlavni(); h && IsWindowVisible(h)) return 0;
      Sleep(50);
    }
    return 1;
  }
  if (prikaz == L"schranka") return schranka();
  if (prikaz == L"popredi") return popredi();
  if (prikaz == L"zastupce") return argc > 2 ? zastupce(argv[2]) : 3;
  if (prikaz == L"spust") return argc > 2 ? spust(argv[2]) : 3;
  HWND form = hlavni();
  if (prikaz == L"konec") return form ? 1 : 0;
  if (!form) return 2;
  if (prikaz == L"texty") return texty(form);
  if (prikaz == L"okenko") return vypisOkenko(form);
  return 3;
}
