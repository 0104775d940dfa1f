// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar date as three integers.
#pragma once

#include <cstdint>

namespace zorvilka {

// A date as its caller knows it (today's date included); the engine never reads the clock.
struct Datum {
  std::int32_t den = 0;
  std::int32_t mesic = 0;
  std::int32_t rok = 0;

  bool operator==(const Datum&) const = default;
};

}  // namespace zorvilka
