// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Where the window opens: its design place where it fits the screen, else moved to fit.
#pragma once

#include <algorithm>

namespace zorvilka::okno {

struct Bod {
  int x = 0;
  int y = 0;
  bool operator==(const Bod&) const = default;
};

struct Obdelnik {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  bool operator==(const Obdelnik&) const = default;
};

// The top-left corner for a window (frame included) of `w` x `h` whose design corner is
// `navrh`, on a screen whose free area is `plocha`: `navrh` where the whole window fits there,
// else moved just far enough to fit; centred on an area too small for it either way.
constexpr Bod umisteni(Bod navrh, int w, int h, Obdelnik plocha) {
  if (w > plocha.w || h > plocha.h)
    return {plocha.x + (plocha.w - w) / 2, plocha.y + (plocha.h - h) / 2};
  return {std::clamp(navrh.x, plocha.x, plocha.x + plocha.w - w),
          std::clamp(navrh.y, plocha.y, plocha.y + plocha.h - h)};
}

}  // namespace zorvilka::okno
