// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The reading state and its lifetime.
#include "engine/stav.h"

namespace zorvilka {

Stav stav;

void inicializuj() {
  stav = Stav{};
}

void uvolni() {
  stav.textcina = {};
  stav.textznameni = {};
  stav.textmista = {};
  stav.textpovolani = {};
  std::string{}.swap(stav.textcislo);
}

}  // namespace zorvilka
