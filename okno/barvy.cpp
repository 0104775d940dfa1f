// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast and legible colours.
#include "okno/barvy.h"

#include <algorithm>
#include <cmath>

namespace zorvilka::okno {

namespace {

// The relative luminance of an sRGB colour.
double svitivost(Barva c) {
  const auto slozka = [](int v) {
    const double s = v / 255.0;
    // Undoes the sRGB curve, a straight line near black, so that the weights below apply to linear
    // light.
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * slozka(c.r) + 0.7152 * slozka(c.g) + 0.0722 * slozka(c.b);
}

struct Hsl {
  double h;  // 0..1, or negative for a grey
  double s;  // 0..1
};

Hsl odstin(Barva c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b});
  const double d = max - min;
  // A grey has no hue; leaving here also keeps d and both divisors of the saturation from being
  // zero.
  if (d == 0) return {-1, 0};
  const double l = (max + min) / 2;
  const double s = l < 0.5 ? d / (max + min) : d / (2 - max - min);
  // The largest channel picks the sector. For {128, 0, 128} red wins the tie: (g - b) / d is -1, a
  // sixth of it is -0.167, and the wrap below gives 0.833.
  double h = max == r ? (g - b) / d : max == g ? 2 + (b - r) / d : 4 + (r - g) / d;
  h /= 6;
  if (h < 0) h += 1;
  return {h, s};
}

Barva zHsl(Hsl hs, double l) {
  if (hs.h < 0 || hs.s == 0) {
    const int v = static_cast<int>(std::lround(l * 255));
    return {v, v, v};
  }
  // q becomes the largest channel and p the smallest; their mean is l.
  const double q = l < 0.5 ? l * (1 + hs.s) : l + hs.s - l * hs.s;
  const double p = 2 * l - q;
  const auto kanal = [p, q](double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    double v = p;
    if (t < 1.0 / 6)
      v = p + (q - p) * 6 * t;
    else if (t < 0.5)
      v = q;
    else if (t < 2.0 / 3)
      v = p + (q - p) * (2.0 / 3 - t) * 6;
    return static_cast<int>(std::lround(v * 255));
  };
  return {kanal(hs.h + 1.0 / 3), kanal(hs.h), kanal(hs.h - 1.0 / 3)};
}

}  // namespace

double kontrast(Barva a, Barva b) {
  const double la = svitivost(a), lb = svitivost(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

int svetlost(Barva c) {
  return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
}

bool jeTmava(Barva okno, Barva text) {
  return svetlost(okno) < svetlost(text);
}

Barva citelna(Barva barva, Barva pozadi) {
  if (kontrast(barva, pozadi) >= kNejmensiKontrast) return barva;
  const Hsl hs = odstin(barva);
  Barva c = barva;
  // Hue and saturation stay those of the original, so rounding does not build up from step to
  // step. If no step reaches the contrast, the loop ends at 255, where zHsl gives white.
  for (int l = svetlost(barva); l <= 255; ++l) {
    c = zHsl(hs, l / 255.0);
    if (kontrast(c, pozadi) >= kNejmensiKontrast) break;
  }
  return c;
}

Barva barvaNaOkne(Barva navrh, Barva okno, Barva text) {
  // Equal lightness counts as a light window, so the design's colour stays.
  return jeTmava(okno, text) ? citelna(navrh, okno) : navrh;
}

}  // namespace zorvilka::okno
