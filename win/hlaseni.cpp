// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The announcement of a reading, through UI Automation or a live region.
#include "win/hlaseni.h"

#include <oleauto.h>

#include <string>

namespace zorvilka::win {

namespace {

// UI Automation's calls, looked up at run time: an import would keep the program from starting
// on a system without them. The provider is passed as IUnknown, which it derives from.
using HostProvider = HRESULT(WINAPI*)(HWND, IUnknown**);
using Notification = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
constexpr int kActionCompleted = 2;          // NotificationKind_ActionCompleted
constexpr int kImportantMostRecent = 1;      // NotificationProcessing_ImportantMostRecent
constexpr LONG kLiveRegionChanged = 0x8019;  // EVENT_OBJECT_LIVEREGIONCHANGED

struct Uia {
  HostProvider hostProvider = nullptr;
  Notification notification = nullptr;
};

const Uia& uia() {
  static const Uia u = [] {
    Uia v;
    if (HMODULE dll =
            LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32)) {
      v.hostProvider = funkce<HostProvider>(dll, "UiaHostProviderFromHwnd");
      v.notification = funkce<Notification>(dll, "UiaRaiseNotificationEvent");
    }
    return v;
  }();
  return u;
}

bool presUia(HWND okno, std::wstring_view text) {
  const Uia& u = uia();
  if (!u.hostProvider || !u.notification) return false;
  IUnknown* poskytovatel = nullptr;
  if (FAILED(u.hostProvider(okno, &poskytovatel)) || !poskytovatel) return false;
  const std::wstring t(text);
  BSTR zprava = SysAllocString(t.c_str());
  BSTR cinnost = SysAllocString(L"Zorvilka.cteni");
  const HRESULT hr =
      u.notification(poskytovatel, kActionCompleted, kImportantMostRecent, zprava, cinnost);
  SysFreeString(cinnost);
  SysFreeString(zprava);
  poskytovatel->Release();
  return SUCCEEDED(hr);
}

}  // namespace

Oznameni oznam(HWND okno, HWND hlaseni, std::wstring_view text) {
  const std::wstring t(text);
  SetWindowTextW(hlaseni, t.c_str());
  if (presUia(okno, text)) return Oznameni::uia;
  NotifyWinEvent(kLiveRegionChanged, hlaseni, OBJID_CLIENT, CHILDID_SELF);
  return Oznameni::zivaOblast;
}

}  // namespace zorvilka::win
