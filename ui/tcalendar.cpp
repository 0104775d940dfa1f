// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Today's date for the window.
#include "ui/tcalendar.h"

namespace zorvilka::ui {

int TCalendar::element(int i) const {
  switch (i) {
    case 1:
      return datum_.year();
    case 2:
      return datum_.month();
    case 3:
      return datum_.day();
    default:
      return 0;
  }
}

}  // namespace zorvilka::ui
