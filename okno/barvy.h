// SPDX-FileCopyrightText: 2026 Zorvilka contributors
// SPDX-License-Identifier: GPL-3.0-or-later
// The results' colours, and how they stay legible on a dark window: WCAG 2 contrast and a
// lighter colour of the same hue where the design's falls short.
#pragma once

#include <cstdint>

namespace zorvilka::okno {

// An sRGB colour, 0..255 a channel.
struct Barva {
  int r = 0;
  int g = 0;
  int b = 0;
  bool operator==(const Barva&) const = default;
};

inline constexpr Barva kZelena{0, 128, 0}, kSeda{128, 128, 128}, kNamornicka{0, 0, 128},
    kModrozelena{0, 128, 128}, kKastanova{128, 0, 0}, kFialova{128, 0, 128}, kModra{0, 0, 255},
    kOlivova{128, 128, 0};

inline constexpr double kNejmensiKontrast = 4.5;

// The contrast ratio of two colours (1 to 21), by the WCAG 2 formula.
double kontrast(Barva a, Barva b);
// HSL lightness, 0..255: the mean of the largest and the smallest channel.
int svetlost(Barva c);
// A window is dark when its background is darker than its text.
bool jeTmava(Barva okno, Barva text);
// `barva` with its hue and saturation, lightened until it reaches kNejmensiKontrast against
// `pozadi`; `barva` itself when it already does, white's neighbour when nothing lighter does.
Barva citelna(Barva barva, Barva pozadi);
// The colour a result takes on a window of `okno` with text `text`: the design's on a light
// window, a legible one on a dark window.
Barva barvaNaOkne(Barva navrh, Barva okno, Barva text);

}  // namespace zorvilka::okno
