// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// A calendar date as three integers, and the range test in front of every table.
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

// Whether lo <= x <= hi; one comparison, for the bounds checks in front of every table.
constexpr bool vRozsahu(std::int32_t x, std::int32_t lo, std::int32_t hi) {
  return static_cast<std::uint32_t>(x) - static_cast<std::uint32_t>(lo) <=
         static_cast<std::uint32_t>(hi) - static_cast<std::uint32_t>(lo);
}

}  // namespace zorvilka
